#pragma once
// Whole-file reads and whole-buffer writes, the one place that loops over partial reads and writes.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The bytes of a regular file; none when it is missing, not a regular file, cannot be read, or is
// larger than `maxBytes` (the size is checked before anything is read, so a huge file costs nothing).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file,
                                         uintmax_t maxBytes = std::numeric_limits<uintmax_t>::max());

// Replaces `file` with `bytes` through "<file>.part" and a rename, so a reader (or a crash) never
// meets half a file under the name. Empty on success, else why it failed.
std::optional<std::string> WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

// Writes all of `bytes` to `fd`, retrying short writes and interrupted calls; false on an error
// (errno tells which). Does not sync.
bool WriteAll(int fd, std::string_view bytes);

}  // namespace platform
