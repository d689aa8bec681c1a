#pragma once
// The files of the data folder are the player's own: they are looked at without following a
// symbolic link (a link could point anywhere, and writing or restricting through it would change a
// file outside the folder), kept readable and writable by their owner only (0600), and every check
// reports a failure as a result instead of throwing.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

enum class eDataFileKind { Missing, Regular, SymbolicLink, NotARegularFile, Unreachable };

struct DataFileCheck {
    eDataFileKind kind = eDataFileKind::Missing;
    std::string error;  // the system's text, for Unreachable
    // A usable state for a file we read or create: absent or a plain file.
    bool Usable() const { return kind == eDataFileKind::Missing || kind == eDataFileKind::Regular; }
    // "is a symbolic link", "is not a regular file", "cannot be reached (Permission denied)".
    std::string Describe() const;
};

// What is at `file`, without following a link there.
DataFileCheck CheckDataFile(const std::filesystem::path& file);

// Makes `file` an owner-only file: creates it empty with mode 0600 when missing (never through a
// link), or restricts an existing plain file to 0600. Nothing on success, else the reason.
std::optional<std::string> MakePrivateFile(const std::filesystem::path& file, bool createIfMissing);

struct DataFileRead {
    std::optional<std::string> text;  // nothing on failure
    std::string error;
    bool restricted = false;  // it was readable by others and is now owner-only
};

// Reads a small plain file (at most `maxBytes`) without following a link and without blocking on
// a pipe, and restricts it to 0600 when others could read it.
DataFileRead ReadPrivateFile(const std::filesystem::path& file, size_t maxBytes);

}  // namespace platform
