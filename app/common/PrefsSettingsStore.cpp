/*
 * Forwards each settings call to the thread's device store and holds no state itself, so all
 * instances on one thread share the same values; setting a value and calling Save are separate
 * steps for the caller.
 */
#include "app/common/PrefsSettingsStore.h"

#include "platform/prefs/PlayerPrefs.h"

namespace app {

int32_t PrefsSettingsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return platform::PlayerPrefs::GetInt(key, defaultValue);
}

void PrefsSettingsStore::SetInt(std::string_view key, int32_t value) { platform::PlayerPrefs::SetInt(key, value); }

float PrefsSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return platform::PlayerPrefs::GetFloat(key, defaultValue);
}

void PrefsSettingsStore::SetFloat(std::string_view key, float value) { platform::PlayerPrefs::SetFloat(key, value); }

bool PrefsSettingsStore::Save() { return platform::PlayerPrefs::Save(); }

}  // namespace app
