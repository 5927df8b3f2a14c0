#include "platform/PosixSavedInputsFile.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmira {
namespace {

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// mkdir -p; returns 0 or an errno value.
int MakeFolders(const std::string& folder) {
    struct stat st {};
    if (stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT) return errno;
    const std::string parent = Folder(folder);
    if (parent != folder) {
        if (int error = MakeFolders(parent); error != 0) return error;
    }
    if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return errno;
    return 0;
}

FileFault SystemFault(int error) { return FileFault{FileFault::Kind::System, error}; }

// The file a path stands for: its symbolic links followed to the end.
struct Resolved {
    std::string path;  // the file itself, or where a missing one goes
    bool exists = false;
    struct stat status {};  // lstat of an existing file
};

constexpr int kMaxLinks = 40;  // as the kernel's own limit on a path

// 0 or an errno value. A missing file, or a link that points to nothing,
// resolves to the path where the file would be.
int Resolve(const std::string& path, Resolved& out) {
    std::string target = path;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno != ENOENT) return errno;
            out.path = std::move(target);
            out.exists = false;
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            out.path = std::move(target);
            out.exists = true;
            out.status = st;
            return 0;
        }
        if (links == kMaxLinks) return ELOOP;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(target.c_str(), buffer, sizeof buffer);
        if (n < 0) return errno;
        if (static_cast<std::size_t>(n) == sizeof buffer) return ENAMETOOLONG;
        if (n == 0) return ENOENT;
        std::string next(buffer, static_cast<std::size_t>(n));
        // A relative link is read from the folder that holds the link.
        target = next.front() == '/' ? std::move(next) : Folder(target) + "/" + next;
    }
}

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;
// A temporary file is hidden and says whose it is: ".Velmira.txt.velmira-tmp-"
// and six letters or digits, a name no user gives a file of their own.
constexpr std::string_view kTemporaryMark = ".velmira-tmp-";
// What a file name may hold (NAME_MAX): a target's name is cut short in its
// temporary file's name so that the whole name fits.
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::size_t kMaxBaseBytes = kMaxNameBytes - 1 - kTemporaryMark.size() - kSuffixLength;

// The name of every temporary file of `base` up to its six characters.
std::string TemporaryPrefix(std::string_view base) {
    std::string prefix(1, '.');
    prefix += base.substr(0, kMaxBaseBytes);
    prefix += kTemporaryMark;
    return prefix;
}

std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Creates a new, empty temporary file beside `target`, named as
// TemporaryPrefix says, with the given mode less the umask, and holds an
// exclusive lock on it while it is open: the mark of a save in progress
// (besides its fresh time stamp). Its name is drawn from the process and the
// time `now`. Returns the descriptor or -1 (errno).
int CreateTemporary(const std::string& target, mode_t mode, const ClockReading& now, std::string& name) {
    static std::uint64_t counter = 0;
    std::uint64_t seed = static_cast<std::uint64_t>(::getpid()) << 32 ^
                         static_cast<std::uint64_t>(now.seconds) * 1000000000u ^
                         static_cast<std::uint64_t>(now.nanoseconds);
    const std::string prefix = Folder(target) + '/' + TemporaryPrefix(BaseName(target));
    for (int attempt = 0; attempt < 100; ++attempt) {
        // splitmix64: a different, well-spread value on every attempt
        std::uint64_t x = seed + ++counter * 0x9E3779B97F4A7C15u;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
        x ^= x >> 31;
        name = prefix;
        for (std::size_t i = 0; i < kSuffixLength; ++i, x /= sizeof kLetters - 1) {
            name += kLetters[x % (sizeof kLetters - 1)];
        }
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) ::flock(fd, LOCK_EX | LOCK_NB);  // new, so nobody else holds it
        if (fd >= 0 || errno != EEXIST) return fd;
        seed ^= x;
    }
    errno = EEXIST;
    return -1;
}

// Whether `entry` is named exactly as CreateTemporary names a temporary file of `base`.
bool IsTemporaryName(std::string_view entry, std::string_view base) {
    const std::string prefix = TemporaryPrefix(base);
    if (entry.size() != prefix.size() + kSuffixLength || !entry.starts_with(prefix)) return false;
    return entry.substr(prefix.size()).find_first_not_of(kLetters) == std::string_view::npos;
}

// Whether the open file holds what a save writes, or the start of it (a
// save killed in the middle of its write): the mark that the file is this
// program's own, beside its name.
bool HoldsASavedLine(int fd, const struct stat& st, bool (*ownContent)(std::string_view)) {
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > kSavedFileLimit) return false;
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return ownContent(bytes);
}

// A temporary file of a save that never ended is not locked (its lock went
// with the process) and is left alone for a while all the same: another copy
// of the program may be between creating it and locking it, or between
// closing it and renaming it.
constexpr long long kLeftoverAge = 60;  // seconds

// Removes the temporary files that earlier saves of `target` left behind
// (a save killed before its rename): regular files of this user, named as
// CreateTemporary names them, holding nothing but the start of a saved
// line, not locked by a save in progress, not changed within the minute
// before `now` (seconds since 1970) nor after it. Anything else in the
// folder is kept, whatever its name.
void RemoveLeftovers(const std::string& target, long long now, bool (*ownContent)(std::string_view)) {
    const std::string base = BaseName(target);
    DIR* dir = ::opendir(Folder(target).c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTemporaryName(entry->d_name, base)) continue;
        // Opened and removed relative to the folder opened above, whatever
        // becomes of the folder's path meanwhile.
        const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            now - static_cast<long long>(st.st_mtime) >= kLeftoverAge && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            HoldsASavedLine(fd, st, ownContent)) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
        ::close(fd);
    }
    ::closedir(dir);
}

// The temporary file takes the place of the file it replaces: its owner and
// group (for root saving through a link into another user's folder; a user
// who may not give a file away keeps it as their own) and its permissions,
// without set-user-ID and set-group-ID, which a rewrite drops as editors do.
void TakeOwnerAndMode(int fd, const struct stat& old) {
    const bool another = old.st_uid != ::geteuid() || old.st_gid != ::getegid();
    if (another && ::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Neither could be given away: the file is the saving user's, as a new one.
    }
    if (::fchmod(fd, old.st_mode & 01777) != 0) {
        // It stays private (0600).
    }
}

}  // namespace

namespace {

std::string ConfigFilePath(const char* xdgConfigHome, const char* home, std::string_view name) {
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
    return base + "/velmira/" + std::string(name);
}

}  // namespace

std::string SavedInputsPath(const char* xdgConfigHome, const char* home) {
    return ConfigFilePath(xdgConfigHome, home, "Velmira.txt");
}

std::string DialInputsPath(const char* xdgConfigHome, const char* home) {
    return ConfigFilePath(xdgConfigHome, home, "Meridiana.txt");
}

PosixSavedInputsFile::Calls PosixSavedInputsFile::SystemCalls() {
    return Calls{::write, ::fsync, ::rename, ReadSystemClock};
}

PosixSavedInputsFile::PosixSavedInputsFile(std::string path, Calls calls, bool (*ownContent)(std::string_view))
    : path_(std::move(path)), calls_(calls), ownContent_(ownContent) {}

SavedInputsFile::ReadResult PosixSavedInputsFile::Read() {
    ReadResult result;
    // Without blocking: a FIFO or a device in the file's place must not hold
    // up the load. Only a regular file is read.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadStatus::NotFound : ReadStatus::Failed;
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result.status = ReadStatus::Failed;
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
        if (n == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(n));
        if (result.bytes.size() > kSavedFileLimit) {
            // Read whole or not at all: a file too long for two boxes is no
            // saved inputs file, and it is left as it is.
            ::close(fd);
            result.status = ReadStatus::TooLarge;
            result.bytes.clear();
            return result;
        }
    }
    ::close(fd);
    result.status = ReadStatus::Ok;
    return result;
}

bool PosixSavedInputsFile::CreateEmpty() {
    if (MakeFolders(Folder(path_)) != 0) return false;
    Resolved file;
    if (Resolve(path_, file) != 0 || file.exists) return false;
    const int fd = ::open(file.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

std::optional<FileFault> PosixSavedInputsFile::Replace(std::string_view bytes) {
    if (int error = MakeFolders(Folder(path_)); error != 0) return SystemFault(error);
    Resolved file;
    if (int error = Resolve(path_, file); error != 0) return SystemFault(error);
    if (file.exists && S_ISDIR(file.status.st_mode)) return SystemFault(EISDIR);
    if (file.exists && !S_ISREG(file.status.st_mode)) return FileFault{FileFault::Kind::NotRegularFile, 0};

    const ClockReading now = calls_.readClock();
    RemoveLeftovers(file.path, now.seconds, ownContent_);
    // A new file gets 0666 less the umask, as any program's new file; an
    // existing one keeps its owner and permissions.
    std::string temporary;
    const int fd = CreateTemporary(file.path, file.exists ? 0600 : 0666, now, temporary);
    if (fd < 0) return SystemFault(errno);
    if (file.exists) TakeOwnerAndMode(fd, file.status);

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
    if (error == 0 && calls_.rename(temporary.c_str(), file.path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return SystemFault(error);
    }
    // Make the rename itself durable; a failure here loses nothing already saved.
    const int dir = ::open(Folder(file.path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}

std::string PosixSavedInputsFile::Location() const { return path_; }

}  // namespace velmira
