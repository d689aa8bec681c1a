/*
 * Turns the settings JSON into a ProjectInstallerSettingsLoad, which starts from the defaults and
 * is overwritten member by member. LoadFolder reads the file and passes its text to Parse, which
 * drives one Reader over the root object. A bad member is recorded as an error and reading goes
 * on, so a single mistake costs only that member. No failure in the content is thrown; callers
 * have to look at the errors list.
 */
#include "game/shell/app/ProjectInstallerSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/FileIo.h"
#include "platform/core/PlatformLog.h"

namespace Tarnok::Installer {

using VorbelGames::Logging::Log;
using json = nlohmann::json;

namespace {

constexpr const char* CATEGORY = "ProjectInstaller";

// Holds references to Parse's source name and result, so it must not outlive that call. Each error
// is both stored and logged.
struct Reader {
    const std::string& source;
    ProjectInstallerSettingsLoad& load;

    void Error(const std::string& text) {
        load.errors.push_back(source + ": " + text);
        // The logger has no level yet when the settings are read: straight to the platform log.
        platform::PlatformLog::Error(std::string("[") + CATEGORY + "] " + load.errors.back());
    }

    void ReadBool(const json& root, const char* key, bool& into) {
        // An absent key is no error and keeps the default. The check also has to come first
        // because operator[] on a const json object requires the key to exist.
        if (!root.contains(key)) return;
        if (root[key].is_boolean())
            into = root[key].get<bool>();
        else
            Error(std::string("\"") + key + "\" is not true or false");
    }

    void ReadLevel(const json& root, const char* key, ProjectInstallerSettings::LogLevel& into) {
        if (!root.contains(key)) return;
        const json& value = root[key];
        // A value that is not a string takes the same path as an unknown name: 3 and "Loud" both
        // end as nullopt and give the same error.
        auto level = value.is_string()
                         ? ProjectInstallerSettingsReader::ParseLogLevel(value.get<std::string>())
                         : std::nullopt;
        if (level)
            into = *level;
        else
            Error(std::string("\"") + key +
                  "\" is not a log level (Verbose, Debug, Information, Warning, Error, None)");
    }

    // Entries are judged one by one: with {"TitlePage": "Views/TitlePage", "Other": 3} the first
    // is handed to Set, while the second only adds "the template of Other is not a text".
    void ReadViews(const json& set, const char* group) {
        if (!set.contains(group)) return;
        const json& entries = set[group];
        if (!entries.is_object()) {
            Error(std::string("\"navigationViewSet.") + group + "\" is not an object");
            return;
        }
        for (const auto& [name, templateName] : entries.items()) {
            if (!templateName.is_string()) {
                Error("the template of " + name + " is not a text");
            } else if (!load.settings.navigationViewSet.Set(name, templateName.get<std::string>())) {
                Error(name + " is no page, popup or system dialog");
            }
        }
    }
};

}  // namespace

// Matches the whole name with its case, so "Warning" is found but "warning" gives nullopt. "None"
// is a level of its own, not a failure.
std::optional<Log::LogLevel> ProjectInstallerSettingsReader::ParseLogLevel(std::string_view name) {
    static constexpr std::pair<std::string_view, Log::LogLevel> LEVELS[] = {
        {"Verbose", Log::LogLevel::Verbose},
        {"Debug", Log::LogLevel::Debug},
        {"Information", Log::LogLevel::Information},
        {"Warning", Log::LogLevel::Warning},
        {"Error", Log::LogLevel::Error},
        {"None", Log::LogLevel::None}};
    for (const auto& [text, level] : LEVELS)
        if (text == name) return level;
    return std::nullopt;
}

ProjectInstallerSettingsLoad ProjectInstallerSettingsReader::Parse(std::string_view text,
                                                                   const std::string& sourceName) {
    ProjectInstallerSettingsLoad load;
    Reader reader{sourceName, load};
    // With exceptions switched off, malformed or empty text comes back as a discarded value. An
    // array or a bare number parses but is refused by the same test, and the result then holds
    // only defaults.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        reader.Error("not a JSON object");
        return load;
    }
    ProjectInstallerSettings& s = load.settings;
    reader.ReadLevel(root, "editorLogLevel", s.editorLogLevel);
    reader.ReadLevel(root, "runtimeLogLevel", s.runtimeLogLevel);
    reader.ReadBool(root, "IsCheatMode", s.IsCheatMode);
    reader.ReadBool(root, "NeverSleep", s.NeverSleep);
    if (root.contains("navigationViewSet")) {
        const json& set = root["navigationViewSet"];
        if (set.is_object()) {
            for (const char* group : {"pages", "popups", "systemPopups"}) reader.ReadViews(set, group);
        } else {
            reader.Error("\"navigationViewSet\" is not an object");
        }
    }
    if (root.contains("vibrationPatterSet")) {
        if (root["vibrationPatterSet"].is_string())
            s.vibrationPatterSet = root["vibrationPatterSet"].get<std::string>();
        else
            reader.Error("\"vibrationPatterSet\" is not a folder name");
    }
    return load;
}

ProjectInstallerSettingsLoad ProjectInstallerSettingsReader::LoadFolder(
    const std::filesystem::path& assetRoot) {
    const std::filesystem::path file = assetRoot / ProjectInstallerSettings::FILE_NAME;
    const std::optional<std::string> text = platform::ReadWholeFile(file);
    // Parse never runs here, so this branch stores and logs the error itself, in the form Reader
    // uses.
    if (!text) {
        ProjectInstallerSettingsLoad load;
        load.errors.push_back(file.string() + ": cannot be read");
        platform::PlatformLog::Error(std::string("[") + CATEGORY + "] " + load.errors.back());
        return load;
    }
    return Parse(*text, file.string());
}

}  // namespace Tarnok::Installer
