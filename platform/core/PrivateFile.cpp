/*
 * Writes the text to a temporary file beside the target, syncs it and hard-links it to the final
 * name, then removes the temporary name whether or not that worked.
 */
#include "platform/core/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/FileIo.h"

namespace platform {
std::optional<std::string> CreatePrivateFileExclusively(const std::filesystem::path& file,
                                                        const std::string& text) {
    std::filesystem::path temp = file;
    temp += "." + std::to_string(::getpid()) + ".tmp";
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return std::string(std::strerror(errno));
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // close and unlink may change errno, so the write's error is kept first.
    const int writeErrno = errno;
    ::close(fd);
    std::optional<std::string> error;
    if (!written) {
        error = std::strerror(writeErrno);
    } else if (::link(temp.c_str(), file.c_str()) != 0) {
        // An existing target ends up here: link refuses with EEXIST, where rename would replace
        // it.
        error = std::strerror(errno);
    }
    ::unlink(temp.c_str());
    if (!error) {
        // The new name itself must survive a crash too.
        const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return error;
}

}  // namespace platform
