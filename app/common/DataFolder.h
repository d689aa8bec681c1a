#pragma once
// Where a front end keeps the device store: --data-dir when given, else $XDG_DATA_HOME/<app>, else
// ~/.local/share/<app>. Both front ends use the same folder, so the headless game and the window
// share one player.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace app {

inline constexpr std::string_view APP_NAME = "vorbel-bingo";

// Reads an environment variable; nothing when it is not set.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
std::optional<std::string> ProcessEnv(const char* name);

struct DataFolderChoice {
    std::filesystem::path folder;  // empty when none could be chosen
    std::string error;             // why, for the user
};

// The folder for `given` (empty: the default). A relative XDG_DATA_HOME is ignored, as the base
// directory rules say; with neither variable usable the choice fails.
DataFolderChoice ChooseDataFolder(const std::string& given, std::string_view appName = APP_NAME,
                                  const EnvLookup& env = ProcessEnv);

// Creates the folder (and its parents) for the owner alone; false with a message on failure.
bool PrepareDataFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace app
