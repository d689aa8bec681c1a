/*
 * Chooses the folder that holds the device store and makes sure it exists. The choice touches no
 * disk and reads the environment through a passed-in lookup; creating the folder is a separate
 * step. Both report failure through a message, not an exception of their own.
 */
#include "app/common/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace app {

std::optional<std::string> ProcessEnv(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from a null pointer, so an unset variable returns here; one
    // set to nothing still comes back as an empty string.
    if (!value) return std::nullopt;
    return std::string(value);
}

DataFolderChoice ChooseDataFolder(const std::string& given, std::string_view appName, const EnvLookup& env) {
    if (!given.empty()) return {std::filesystem::path(given), {}};
    const std::string name(appName);
    // An unset, empty or relative value falls through to HOME: with "data" here and HOME at
    // /home/u, the result is /home/u/.local/share/<name>.
    if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty() && std::filesystem::path(*xdg).is_absolute())
        return {std::filesystem::path(*xdg) / name, {}};
    if (auto home = env("HOME"); home && !home->empty())
        return {std::filesystem::path(*home) / ".local" / "share" / name, {}};
    return {{}, "no data folder: neither XDG_DATA_HOME (absolute) nor HOME is set; give --data-dir DIR"};
}

bool PrepareDataFolder(const std::filesystem::path& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // False without an error means the folder was already there; its permissions are then left as
    // they are.
    const bool created = fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create the data folder " + folder.string() + ": " + ec.message();
        return false;
    }
    if (!fs::is_directory(folder, ec)) {
        error = "the data folder " + folder.string() + " is not a folder";
        return false;
    }
    // A folder we made holds the store and its secrets: nobody else needs to read it.
    if (created) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return true;
}

}  // namespace app
