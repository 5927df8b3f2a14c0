#include "platform/PosixSavedInputsFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/Error.h"

namespace velmira {
namespace {

constexpr std::size_t kMaxReadBytes = 1 << 20;  // the file is one short line

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// mkdir -p; returns 0 or an errno value.
int MakeFolders(const std::string& folder) {
    struct stat st{};
    if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT) return errno;
    const std::string parent = Folder(folder);
    if (parent != folder) {
        if (int error = MakeFolders(parent); error != 0) return error;
    }
    if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return errno;
    return 0;
}

[[noreturn]] void Fail(const std::string& path, int error) {
    throw SaveError("Impossibile salvare i dati in «" + path + "»: " + DescribeFileError(error) + ".");
}

}  // namespace

std::string SavedInputsPath(const char* xdgConfigHome, const char* home) {
    std::string base;
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        base = xdgConfigHome;
    } else {
        if (home != nullptr && home[0] != '\0') {
            base = home;
        } else if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
            base = user->pw_dir;  // HOME unset: the user's home folder from the password database
        } else {
            base.assign(1, '.');  // (not = "." : GCC 12 warns falsely of an overlap at -O3)
        }
        base += "/.config";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/velmira/Velmira.txt";
}

PosixSavedInputsFile::Calls PosixSavedInputsFile::SystemCalls() { return Calls{::write, ::fsync, ::rename}; }

PosixSavedInputsFile::PosixSavedInputsFile(std::string path, Calls calls)
    : path_(std::move(path)), calls_(calls) {}

SavedInputsFile::ReadResult PosixSavedInputsFile::Read() {
    ReadResult result;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadStatus::NotFound : ReadStatus::Failed;
        return result;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            result.status = ReadStatus::Failed;
            result.bytes.clear();
            return result;
        }
        if (n == 0 || result.bytes.size() >= kMaxReadBytes) break;
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.status = ReadStatus::Ok;
    return result;
}

bool PosixSavedInputsFile::CreateEmpty() {
    if (MakeFolders(Folder(path_)) != 0) return false;
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

void PosixSavedInputsFile::Replace(std::string_view bytes) {
    const std::string folder = Folder(path_);
    if (int error = MakeFolders(folder); error != 0) Fail(path_, error);

    std::string temporary = path_ + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) Fail(path_, errno);
    ::fchmod(fd, 0644);

    int error = 0;
    std::size_t written = 0;
    while (error == 0 && written < bytes.size()) {
        const ssize_t n = calls_.write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno != EINTR) error = errno;
        } else if (n == 0) {
            error = EIO;
        } else {
            written += static_cast<std::size_t>(n);
        }
    }
    if (error == 0 && calls_.fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && calls_.rename(temporary.c_str(), path_.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        Fail(path_, error);
    }
    // Make the rename itself durable; a failure here loses nothing already saved.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::string DescribeFileError(int error) {
    switch (error) {
        case ENOSPC: return "spazio esaurito sul disco";
        case EDQUOT: return "quota del disco superata";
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
        default: break;
    }
    return std::string("errore di sistema ") + std::to_string(error) + " (" + std::strerror(error) + ")";
}

}  // namespace velmira
