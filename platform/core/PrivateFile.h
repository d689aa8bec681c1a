#pragma once
// Creates a small owner-only (0600) file that must appear whole or not at all: a temporary file is
// written, synced and linked into place, so a reader never sees half of it and of two processes
// creating it at once the second keeps the first one's. Fails if the file already exists.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Empty on success, else the system's error text.
std::optional<std::string> CreatePrivateFileExclusively(const std::filesystem::path& file,
                                                        const std::string& text);

}  // namespace platform
