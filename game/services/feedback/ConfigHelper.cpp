/*
 * Passes each setting straight to PlayerPrefs under its own key and keeps no copy, so a read after
 * a set sees the new value. A key not yet stored reads as full volume (1.0), vibration on, or a
 * count of 0.
 */
#include "game/services/feedback/ConfigHelper.h"

#include "platform/prefs/PlayerPrefs.h"

namespace Helper {

using platform::PlayerPrefs;

float ConfigHelper::SfxVolume() {
    return PlayerPrefs::GetFloat(KEY_SFX_VOLUME, 1.0f);
}
void ConfigHelper::SetSfxVolume(float volume) {
    PlayerPrefs::SetFloat(KEY_SFX_VOLUME, volume);
}
float ConfigHelper::MusicVolume() {
    return PlayerPrefs::GetFloat(KEY_MUSIC_VOLUME, 1.0f);
}
void ConfigHelper::SetMusicVolume(float volume) {
    PlayerPrefs::SetFloat(KEY_MUSIC_VOLUME, volume);
}
bool ConfigHelper::Vibration() {
    return PlayerPrefs::GetInt(KEY_VIBRATION, 1) == 1;
}
void ConfigHelper::SetVibration(bool on) {
    PlayerPrefs::SetInt(KEY_VIBRATION, on ? 1 : 0);
}
int32_t ConfigHelper::BestScore() {
    return PlayerPrefs::GetInt(KEY_BEST_SCORE, 0);
}
void ConfigHelper::SetBestScore(int32_t score) {
    PlayerPrefs::SetInt(KEY_BEST_SCORE, score);
}
int32_t ConfigHelper::PlayCount() {
    return PlayerPrefs::GetInt(KEY_PLAY_COUNT, 0);
}
void ConfigHelper::SetPlayCount(int32_t count) {
    PlayerPrefs::SetInt(KEY_PLAY_COUNT, count);
}

// Stops counting at MAX_PLAY_COUNT, so count + 1 cannot overflow: 7 becomes 8, 2147483646 stays as
// it is, and a stored 2147483647 is brought down to 2147483646.
void ConfigHelper::IncreasePlayCount() {
    const int32_t count = PlayCount();
    SetPlayCount(count >= MAX_PLAY_COUNT ? MAX_PLAY_COUNT : count + 1);
}

bool ConfigHelper::Save() {
    return PlayerPrefs::Save();
}

}  // namespace Helper
