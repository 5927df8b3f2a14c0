#include "app/Messages.h"

#include <cerrno>
#include <cstring>

#include "app/SavedInputs.h"

namespace velmira::messages {

std::string_view InputOutOfRange(Input input) {
    switch (input) {
        case Input::Latitude:
            return "Latitudine fuori dell'intervallo ammesso: controllare il valore di LAT. ( + N , - S ).";
        case Input::LongitudeDiff: break;
    }
    return "Differenza di longitudine fuori dell'intervallo ammesso: controllare il valore di "
           "DIF. LONG. ( + E , - O ).";
}

namespace {

std::string Reason(const FileFault& fault) {
    return fault.kind == FileFault::Kind::NotRegularFile ? "il percorso non indica un file regolare"
                                                         : DescribeFileError(fault.error);
}

}  // namespace

std::string SaveFailed(std::string_view location, const FileFault& fault) {
    return "Impossibile salvare i dati in «" + std::string(location) + "»: " + Reason(fault) + ".";
}

std::string Exported(std::string_view location) { return "Meridiana esportata in «" + std::string(location) + "»."; }

std::string ExportFailed(std::string_view location, const FileFault& fault) {
    return "Impossibile esportare la meridiana in «" + std::string(location) + "»: " + Reason(fault) + ".";
}

namespace {

// The limit of a box's text as the messages name it: "64 KiB".
std::string BoxLimit() { return std::to_string(kBoxTextLimit / 1024) + " KiB"; }

}  // namespace

std::string SavedFileTooLong(std::string_view location) {
    return "I dati salvati in «" + std::string(location) + "» superano i " + BoxLimit() +
           " che una casella può contenere: il file non è stato letto né modificato. Le caselle restano vuote; AVVIA "
           "lo sostituirà con i dati inseriti.";
}

std::string SaveTooLong(std::string_view location) {
    return "Impossibile salvare i dati in «" + std::string(location) + "»: il testo di una casella supera i " +
           BoxLimit() + " ammessi.";
}

std::string PasteTooLong() {
    return "Il testo supera i " + BoxLimit() +
           " che una casella può contenere: non è stato inserito e la casella resta com'era.";
}

std::string DescribeFileError(int error) {
    switch (error) {
        case ENOSPC: return "spazio esaurito sul disco";
#ifdef EDQUOT
        case EDQUOT: return "quota del disco superata";
#endif
        case EACCES:
        case EPERM: return "permesso negato";
        case EROFS: return "il file system è in sola lettura";
        case ENOTDIR: return "un elemento del percorso non è una cartella";
        case EISDIR: return "il percorso indica una cartella";
        case ENOENT: return "percorso inesistente";
        case ENAMETOOLONG: return "nome del file troppo lungo";
        case EFBIG: return "file troppo grande";
        case EIO: return "errore di ingresso/uscita";
        case EMFILE:
        case ENFILE: return "troppi file aperti";
        case ELOOP: return "troppi collegamenti simbolici nel percorso";
        case EBADF: return "il file non è aperto";
        case EPIPE: return "chi legge ha chiuso la pipe";
        case ECONNRESET: return "connessione chiusa dall'altro capo";
        case EAGAIN: return "risorsa temporaneamente non disponibile";
        case EINVAL: return "argomento non valido";
        case ENXIO:
        case ENODEV: return "dispositivo inesistente";
        case EBUSY:
        case ETXTBSY: return "file o dispositivo occupato";
        default: break;
    }
    // Any other: its number and its symbolic name (EINTR), not the C
    // library's English sentence.
    std::string text = "errore di sistema " + std::to_string(error);
    if (const char* name = ::strerrorname_np(error); name != nullptr) text += std::string(" (") + name + ")";
    return text;
}

std::string_view NoDayChosen() { return "Nessun giorno scelto: scegliere il giorno in DATA e premere di nuovo AVVIA."; }

std::string_view OutOfMemory() { return "Memoria insufficiente per completare l'operazione."; }

std::string Unexpected(std::string_view what) { return "Errore imprevisto: " + std::string(what); }

std::string_view UnexpectedInLog() { return "errore imprevisto"; }

std::string_view ErrorBoxTitle() { return "Velmira — errore"; }

}  // namespace velmira::messages
