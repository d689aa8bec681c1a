/*
 * Turns the packaged JSON record into settings and keeps one installed record per thread.
 * LoadFolder and LoadFile only read: they start from the built-in defaults, replace what the file
 * gives in usable form, and return the problems along with the settings. Install puts a record
 * into the thread's slot, and Load hands out a reference to it or, before that, to a default
 * record held in the same slot. A registered reset empties the slot again.
 */
#include "VorbelSDK.Runtime/Service/EasyBuildSettings.h"

#include <fmt/format.h>

#include <optional>

#include "platform/core/FileIo.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/json/JsonValue.h"

namespace VorbelGames {
namespace {

constexpr std::string_view LOG_PREFIX = "EasyBuildSettings: ";

struct Installed {
    std::optional<EasyBuildSettings> record;
    EasyBuildSettings fresh;
    // Keeps Load from repeating its warning at each call; a reset clears it.
    bool warned = false;
};

Installed& Slot() {
    thread_local Installed installed;
    return installed;
}

// Accepts "1" and "1.0.3"; refuses "", ".1", "1.", "1..2" and "1.0b".
bool IsVersionText(std::string_view text) {
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // text[i - 1] is in range, because a leading dot was refused above and i is at least 1
        // here.
        if (c == '.' ? text[i - 1] == '.' : (c < '0' || c > '9')) return false;
    }
    return true;
}

EasyBuildPlatformSettings ReadPlatform(const platform::JsonValue& root, std::string_view key) {
    EasyBuildPlatformSettings settings;
    if (!root.Has(key)) return settings;
    const platform::JsonValue value = root.GetObject(key);
    if (value.Has("releaseDefineSymbols"))
        settings.releaseDefineSymbols = value.GetString("releaseDefineSymbols");
    if (value.Has("developmentDefineSymbols"))
        settings.developmentDefineSymbols = value.GetString("developmentDefineSymbols");
    return settings;
}

// Reads the members present; the fresh record's values stand for the others.
EasyBuildSettings ReadRecord(const platform::JsonValue& root, std::vector<std::string>& errors) {
    EasyBuildSettings s;
    // The field is its own fallback, so a member of the wrong type leaves the default in place.
    const auto text = [&root](std::string_view key, std::string& field) {
        if (root.Has(key)) field = root.GetString(key, field);
    };
    text("CompanyName", s.CompanyName);
    text("ProductName", s.ProductName);
    const EasyBuildSettings fresh;
    text("ApplicationIdentifier", s.ApplicationIdentifier);
    // Reached by a file that gives an empty text, since the default is not empty.
    if (s.ApplicationIdentifier.empty()) {
        errors.push_back("ApplicationIdentifier is empty; using " + fresh.ApplicationIdentifier);
        s.ApplicationIdentifier = fresh.ApplicationIdentifier;
    }
    text("BundleVersion", s.BundleVersion);
    if (!IsVersionText(s.BundleVersion)) {
        errors.push_back("BundleVersion \"" + s.BundleVersion + "\" is not dot-separated numbers; using " +
                         fresh.BundleVersion);
        s.BundleVersion = fresh.BundleVersion;
    }
    if (root.Has("BundleCode")) s.BundleCode = root.GetInt("BundleCode", s.BundleCode);
    if (root.Has("Development")) s.Development = root.GetBool("Development", s.Development);
    s.ios = ReadPlatform(root, "ios");
    s.aos = ReadPlatform(root, "aos");
    // Issues gather on the document as members are read, so this stays after the last read.
    for (const platform::JsonIssue& issue : root.Issues()) errors.push_back(issue.ToString());
    return s;
}

}  // namespace

std::string EasyBuildSettings::GetDisplayVersion() const {
    return "Ver " + BundleVersion;
}

std::string EasyBuildSettings::GetDisplayBuildVersion() const {
    return fmt::format("Ver {0} ({1})", BundleVersion, BundleCode);
}

std::string EasyBuildSettings::GetAndroidDefineSymbols() const {
    return Development ? aos.developmentDefineSymbols : aos.releaseDefineSymbols;
}

std::string EasyBuildSettings::GetIosDefineSymbols() const {
    return Development ? ios.developmentDefineSymbols : ios.releaseDefineSymbols;
}

platform::ApplicationInfo EasyBuildSettings::ToApplicationInfo() const {
    // Filled by position, so the order must match the members of platform::ApplicationInfo.
    return {ApplicationIdentifier, BundleVersion, ProductName, CompanyName};
}

// Each branch but the one that reads the record leaves the default settings and adds one error.
// The log loop at the end covers all branches, so callers need not log the errors again.
EasyBuildSettingsLoad EasyBuildSettings::LoadFile(const std::filesystem::path& file) {
    EasyBuildSettingsLoad result;
    const std::optional<std::string> text = platform::ReadWholeFile(file);
    if (!text) {
        result.errors.push_back("cannot read " + file.string());
    } else if (platform::JsonParseResult parsed = platform::Json::Parse(*text); !parsed.error.empty()) {
        result.errors.push_back(file.string() + ": " + parsed.error);
    } else if (parsed.value.Expect(platform::JsonType::Object)) {
        result.settings = ReadRecord(parsed.value, result.errors);
    } else {
        result.errors.push_back(file.string() + ": not a JSON object");
    }
    for (const std::string& error : result.errors)
        platform::PlatformLog::Warning(std::string(LOG_PREFIX) + error);
    return result;
}

EasyBuildSettingsLoad EasyBuildSettings::LoadFolder(const std::filesystem::path& assetsFolder) {
    return LoadFile(assetsFolder / FILE_NAME);
}

void EasyBuildSettings::Install(EasyBuildSettings settings) {
    Slot().record = std::move(settings);
}

// The reference points into the thread's slot: a later Install can change what it shows, and a
// reset destroys an installed record, so it must not be kept across either.
const EasyBuildSettings& EasyBuildSettings::Load() {
    Installed& installed = Slot();
    if (installed.record) return *installed.record;
    if (!installed.warned) {
        platform::PlatformLog::Warning(std::string(LOG_PREFIX) +
                                       "no packaged record installed; using a fresh record");
        installed.warned = true;
    }
    return installed.fresh;
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "sdk.EasyBuildSettings",
                                              [] { Slot() = Installed{}; }};
}  // namespace

}  // namespace VorbelGames
