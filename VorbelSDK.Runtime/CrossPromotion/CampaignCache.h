#pragma once
// Where the campaign views keep downloaded icons and videos: the device's temporary cache folder,
// under names made from the server's `bundleID` (icons, "{bundleID}_{changeCount}.png") and `name`
// (videos, "{name}.mp4"). Those values come from outside, so only well-formed ones make a name:
// letters, digits, ".", "-" and "_", at most MAX_NAME_LENGTH bytes, not starting with a dot.
// Anything else is refused with a warning and the entry shows without its icon or video.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace VorbelGames {

class CampaignCache {
public:
    static constexpr size_t MAX_NAME_LENGTH = 100;
    // Cached files larger than this are not read (an icon or a short promotional clip).
    static constexpr uintmax_t MAX_ICON_FILE_BYTES = uintmax_t{8} * 1024 * 1024;
    static constexpr uintmax_t MAX_VIDEO_FILE_BYTES = uintmax_t{64} * 1024 * 1024;

    static bool IsWellFormedName(std::string_view value);

    // The device's temporary cache folder; nullopt (logged once) when no device is installed.
    static std::optional<std::filesystem::path> Folder();

    // "{bundleID}_{changeCount}.png" in the cache folder; nullopt, with a warning, for a bundleID
    // that is not well formed.
    static std::optional<std::filesystem::path> IconPath(std::string_view bundleID, int32_t changeCount);
    // "{name}.mp4" in the cache folder; nullopt, with a warning, for a name that is not well formed.
    static std::optional<std::filesystem::path> VideoPath(std::string_view name);

    // Writes through a temporary file and a rename, so a crash never leaves half a file under the
    // cache name. False (logged) on failure.
    static bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

    // Logs `line` as a warning the first time `key` is reported on this thread: a broken file is
    // met again at every view, and one line about it is enough.
    static void WarnOnce(const std::string& key, const std::string& line);
};

}  // namespace VorbelGames
