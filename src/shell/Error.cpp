#include "shell/Error.h"

#include <cmath>

namespace velmira {

double Checked(double v) {
    if (!std::isfinite(v)) {
        throw NumberError("Errore di calcolo: un risultato è fuori dell'intervallo dei numeri "
                          "(overflow, divisione per zero o operazione non valida).");
    }
    return v;
}

}  // namespace velmira
