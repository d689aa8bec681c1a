#pragma once
// The current thread's device preferences: the store that the static preference facades reach and
// the secrets of the protected stores. The front end installs them once per thread (a data folder
// for the window, a fresh memory store per headless match); using them before that is a
// programming error.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PlayerPrefsStore.h"
#include "platform/prefs/PrefsSecrets.h"

namespace platform {

class PlayerPrefs {
public:
    static constexpr std::string_view STORE_FILE_NAME = "playerprefs.sqlite";

    // The SQLite store in `folder` (created if missing); the secrets come from the folder's
    // secrets file at their first use.
    static void UseDataFolder(const std::filesystem::path& folder);
    // A given store; with no secrets, fresh random ones are made at their first use.
    static void UseStore(std::shared_ptr<PlayerPrefsStore> store,
                         std::optional<PrefsSecrets> secrets = std::nullopt);
    // A fresh, empty memory store.
    static void UseMemoryStore(std::optional<PrefsSecrets> secrets = std::nullopt);
    static bool IsInstalled();

    // Throws std::logic_error when nothing is installed on this thread.
    static PlayerPrefsStore& Store();
    static const PrefsSecrets& Secrets();
    // Changes with every installation, so caches of values derived from the secrets can tell.
    static uint64_t InstallationId();

    static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string value) {
        Store().SetString(key, std::move(value));
    }
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string defaultValue = {}) {
        return Store().GetString(key, std::move(defaultValue));
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
};

}  // namespace platform
