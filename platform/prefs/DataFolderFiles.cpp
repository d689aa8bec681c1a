/*
 * Checks, creates, restricts and reads single files without following a link at the file's own
 * name. CheckDataFile looks only at the name; the other two open the file and then test and
 * restrict it through the descriptor, so swapping the name after the open does not change which
 * file they touch. System failures come back as text made from errno.
 */
#include "platform/prefs/DataFolderFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

constexpr mode_t PRIVATE_MODE = S_IRUSR | S_IWUSR;

// Closes the descriptor when the scope ends. It cannot be copied, as two owners would close the
// same number twice.
class Fd {
public:
    explicit Fd(int fd) : _fd(fd) {}
    ~Fd() {
        if (_fd >= 0) ::close(_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return _fd; }
    bool Ok() const { return _fd >= 0; }

private:
    int _fd;
};

std::string Errno(int error) {
    return std::strerror(error);
}

// Restricts an open plain file to its owner; the descriptor, not the name, so no link is followed.
std::optional<std::string> Restrict(int fd, bool& changed) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Errno(errno);
    if (!S_ISREG(info.st_mode)) return std::string("not a regular file");
    // Only the permission bits are compared. 0644 becomes 0600 and sets changed, as 044 was open
    // to others; 0400 also becomes 0600 but leaves changed false.
    if ((info.st_mode & 0777) == PRIVATE_MODE) return std::nullopt;
    if (::fchmod(fd, PRIVATE_MODE) != 0) return Errno(errno);
    changed = (info.st_mode & 077) != 0;
    return std::nullopt;
}

}  // namespace

std::string DataFileCheck::Describe() const {
    switch (kind) {
        case eDataFileKind::Missing:
            return "is missing";
        case eDataFileKind::Regular:
            return "is a file";
        case eDataFileKind::SymbolicLink:
            return "is a symbolic link, which is not followed";
        case eDataFileKind::NotARegularFile:
            return "is not a regular file";
        case eDataFileKind::Unreachable:
            return "cannot be reached (" + error + ")";
    }
    return "?";
}

DataFileCheck CheckDataFile(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) {
        // A missing parent folder also gives ENOENT and so counts as Missing; one that may not be
        // searched gives Unreachable.
        if (errno == ENOENT) return {eDataFileKind::Missing, {}};
        return {eDataFileKind::Unreachable, Errno(errno)};
    }
    if (S_ISLNK(info.st_mode)) return {eDataFileKind::SymbolicLink, {}};
    if (!S_ISREG(info.st_mode)) return {eDataFileKind::NotARegularFile, {}};
    return {eDataFileKind::Regular, {}};
}

std::optional<std::string> MakePrivateFile(const std::filesystem::path& file, bool createIfMissing) {
    // O_NOFOLLOW makes the open fail on a link, and O_NONBLOCK keeps it from waiting for a writer
    // on a pipe.
    const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    Fd fd(::open(file.c_str(), flags));
    if (!fd.Ok() && errno == ENOENT && createIfMissing) {
        // O_EXCL refuses a name that exists by now, links included. The retry below passes false,
        // so it cannot recurse again.
        Fd created(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PRIVATE_MODE));
        if (created.Ok()) {
            bool changed = false;
            return Restrict(created.Get(), changed);  // the umask may have taken more than asked
        }
        if (errno != EEXIST) return Errno(errno);
        return MakePrivateFile(file, false);  // another process created it first
    }
    if (!fd.Ok()) {
        if (errno == ELOOP) return std::string("a symbolic link, which is not followed");
        // A missing file is no failure when the caller did not ask for it to be created.
        if (errno == ENOENT) return std::nullopt;
        return Errno(errno);
    }
    bool changed = false;
    return Restrict(fd.Get(), changed);
}

DataFileRead ReadPrivateFile(const std::filesystem::path& file, size_t maxBytes) {
    DataFileRead result;
    Fd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Ok()) {
        result.error = errno == ELOOP ? "a symbolic link, which is not followed" : Errno(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        result.error = Errno(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = "not a regular file";
        return result;
    }
    // Tested before the buffer is allocated, so the limit also bounds memory.
    if (static_cast<size_t>(info.st_size) > maxBytes) {
        result.error = "larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    std::string text(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    // read may return less than asked, so the loop goes on from done. If 10 bytes were expected
    // and the file ends after 6, resize cuts the zero padding. An empty file gives an empty text,
    // not a missing one.
    while (done < text.size()) {
        const ssize_t n = ::read(fd.Get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    text.resize(done);
    if (Restrict(fd.Get(), result.restricted)) result.restricted = false;  // reading still worked
    result.text = std::move(text);
    return result;
}

}  // namespace platform
