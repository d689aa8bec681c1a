#pragma once
// The player's settings (effect and music volume, vibration) and two plain counters, kept in the
// thread's device preferences (platform::PlayerPrefs), not the protected store. Setters change the
// store at once; Save() writes it to disk. Using them before the front end installs a store is a
// programming error (std::logic_error).
#include <cstdint>
#include <string_view>

namespace Helper {

class ConfigHelper {
public:
    static constexpr std::string_view KEY_SFX_VOLUME = "SfxVolume";
    static constexpr std::string_view KEY_MUSIC_VOLUME = "MusicVolume";
    static constexpr std::string_view KEY_VIBRATION = "Vibration";
    static constexpr std::string_view KEY_BEST_SCORE = "BestScore";
    static constexpr std::string_view KEY_PLAY_COUNT = "PlayCount";
    static constexpr int32_t MAX_PLAY_COUNT = 2147483646;  // one below the largest 32-bit value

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
};

}  // namespace Helper
