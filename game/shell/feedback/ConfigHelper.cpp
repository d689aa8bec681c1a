/*
 * Reads and writes the player's settings through a store held per thread. UseStore has to run
 * first on each thread that uses them, because the accessors and Save reach the store through
 * Store(), which throws std::logic_error when there is none.
 */
#include "game/shell/feedback/ConfigHelper.h"

#include <stdexcept>

namespace Helper {
namespace {

std::shared_ptr<SettingsStore>& Slot() {
    thread_local std::shared_ptr<SettingsStore> store;
    return store;
}

}  // namespace

void ConfigHelper::UseStore(std::shared_ptr<SettingsStore> store) {
    // Passing null leaves the thread without a store, so the next access throws.
    Slot() = std::move(store);
}

void ConfigHelper::ResetForTests() {
    Slot().reset();
}

SettingsStore& ConfigHelper::Store() {
    if (!Slot())
        throw std::logic_error("ConfigHelper: no settings store on this thread (ConfigHelper::UseStore)");
    return *Slot();
}

float ConfigHelper::SfxVolume() {
    return Store().GetFloat(KEY_SFX_VOLUME, 1.0f);
}
void ConfigHelper::SetSfxVolume(float volume) {
    Store().SetFloat(KEY_SFX_VOLUME, volume);
}
float ConfigHelper::MusicVolume() {
    return Store().GetFloat(KEY_MUSIC_VOLUME, 1.0f);
}
void ConfigHelper::SetMusicVolume(float volume) {
    Store().SetFloat(KEY_MUSIC_VOLUME, volume);
}
bool ConfigHelper::Vibration() {
    // A missing key reads as 1, so vibration is on until it is switched off.
    return Store().GetInt(KEY_VIBRATION, 1) == 1;
}
void ConfigHelper::SetVibration(bool on) {
    Store().SetInt(KEY_VIBRATION, on ? 1 : 0);
}
int32_t ConfigHelper::BestScore() {
    return Store().GetInt(KEY_BEST_SCORE, 0);
}
void ConfigHelper::SetBestScore(int32_t score) {
    Store().SetInt(KEY_BEST_SCORE, score);
}
int32_t ConfigHelper::PlayCount() {
    return Store().GetInt(KEY_PLAY_COUNT, 0);
}
void ConfigHelper::SetPlayCount(int32_t count) {
    Store().SetInt(KEY_PLAY_COUNT, count);
}

void ConfigHelper::IncreasePlayCount() {
    const int32_t count = PlayCount();
    // Stops at the limit instead of overflowing: 5 becomes 6, while 2147483646 stays as it is.
    SetPlayCount(count >= MAX_PLAY_COUNT ? MAX_PLAY_COUNT : count + 1);
}

bool ConfigHelper::Save() {
    return Store().Save();
}

}  // namespace Helper
