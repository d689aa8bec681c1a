#pragma once
// The player's settings (effect and music volume, vibration) and two plain counters, kept in the
// device's plain preferences, not the protected store. Setters change the store at once; Save()
// writes it to disk.
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/shell/feedback/SettingsStore.h"

namespace Helper {

class ConfigHelper {
public:
    static constexpr std::string_view KEY_SFX_VOLUME = "SfxVolume";
    static constexpr std::string_view KEY_MUSIC_VOLUME = "MusicVolume";
    static constexpr std::string_view KEY_VIBRATION = "Vibration";
    static constexpr std::string_view KEY_BEST_SCORE = "BestScore";
    static constexpr std::string_view KEY_PLAY_COUNT = "PlayCount";
    static constexpr int32_t MAX_PLAY_COUNT = 2147483646;  // one below the largest 32-bit value

    // The thread's store; using the settings before one is set is a programming error.
    static void UseStore(std::shared_ptr<SettingsStore> store);
    static void ResetForTests();

    static float SfxVolume();
    static void SetSfxVolume(float volume);
    static float MusicVolume();
    static void SetMusicVolume(float volume);
    // Stored as 1 for on; any other stored value reads as off.
    static bool Vibration();
    static void SetVibration(bool on);
    static int32_t BestScore();
    static void SetBestScore(int32_t score);
    static int32_t PlayCount();
    static void SetPlayCount(int32_t count);
    static void IncreasePlayCount();

    static bool Save();

private:
    static SettingsStore& Store();
};

}  // namespace Helper
