/*
 * Reads and replaces whole files, and writes whole buffers to a descriptor. Failures come back as
 * values, and an empty optional means opposite things: failure from the read, success from the
 * replacement, whose text is the reason.
 */
#include "platform/core/FileIo.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace platform {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, uintmax_t maxBytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // Read to the end rather than trust the size: kernel files (/proc, /sys) report 0 or 4096.
    std::string bytes;
    char chunk[16384];
    // The last block fails the read yet leaves its bytes counted: 20000 bytes arrive as 16384,
    // then a failed read with 3616, then 0 ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.append(chunk, static_cast<size_t>(in.gcount()));
        // Checked again because the content can exceed the size reported above.
        if (bytes.size() > maxBytes) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> WriteWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path partial = file;
    partial += ".part";
    std::error_code ec;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Tested after the close, so a failed open, write or final flush all show here.
        if (!out) {
            std::filesystem::remove(partial, ec);
            return "cannot write " + partial.string();
        }
    }
    std::filesystem::rename(partial, file, ec);
    if (ec) {
        // Built first, because the remove below overwrites ec.
        const std::string reason = "cannot store " + file.string() + ": " + ec.message();
        std::filesystem::remove(partial, ec);
        return reason;
    }
    return std::nullopt;
}

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace platform
