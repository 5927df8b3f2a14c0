#include "core/NumberError.h"

namespace velmira {

void NotFinite() { throw NumberError("a result is not finite"); }

}  // namespace velmira
