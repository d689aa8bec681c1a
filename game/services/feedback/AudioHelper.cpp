/*
 * Passes sound requests to the thread's mixer after checking the switches kept in a per-thread
 * state. Most calls go through Guarded first, then test the music or effect switch where one
 * applies, and turn the enum into the mixer's name with ToString. The state also remembers the
 * last music and the last ball call, so that music can be resumed and a ball call stopped later.
 * The three SetIs methods stop sound on the mixer directly when switching off, so they work
 * whatever the other switches say.
 */
#include "game/services/feedback/AudioHelper.h"

#include <fmt/format.h>

#include "platform/audio/Audio.h"
#include "platform/core/ThreadServices.h"

namespace Helper {

namespace {

// Per thread, like every process-wide service, so that parallel headless matches keep apart.
struct AudioHelperState {
    bool isActive = true;
    bool isBgmActive = true;
    bool isFxActive = true;
    // What SetIsBgmActive resumes; None means there is nothing to resume.
    Bgm lastPlayedBgm = Bgm::None;
    std::string strBingoBall;
};

AudioHelperState& State() {
    thread_local AudioHelperState state;
    return state;
}

platform::AudioMixer* Mixer() {
    return platform::Audio::Current();
}

}  // namespace

// Callers may use Mixer() without a null check once this has returned true.
bool AudioHelper::Guarded() {
    return Mixer() != nullptr && State().isActive;
}

void AudioHelper::Play(Fx fx) {
    PlayToStringName(ToString(fx));
}

void AudioHelper::PlayToStringName(std::string_view name) {
    if (Guarded() && State().isFxActive) Mixer()->PlaySound(name, 1.0f);
}

void AudioHelper::Play(Bgm bgm) {
    if (!Guarded() || !State().isBgmActive || bgm == Bgm::None) return;
    // Remembered only when the mixer reports success, so a failed start keeps the earlier music as
    // the one to resume.
    if (Mixer()->PlaySound(ToString(bgm))) State().lastPlayedBgm = bgm;
}

void AudioHelper::Stop(Bgm bgm) {
    if (Guarded() && State().isBgmActive) Mixer()->StopAllOfSound(ToString(bgm));
}

void AudioHelper::Stop(Fx fx) {
    StopToStringCombine(ToString(fx));
}

void AudioHelper::StopToStringCombine(std::string_view name) {
    if (Guarded() && State().isFxActive) Mixer()->StopAllOfSound(name);
}

void AudioHelper::StopBus(Bus bus) {
    if (!Guarded()) return;
    // Stopping the music bus here also forgets the music, unlike SetIsBgmActive(false), so
    // switching music on later starts nothing.
    if (bus == Bus::bgm) State().lastPlayedBgm = Bgm::None;
    Mixer()->StopBus(ToString(bus));
}

void AudioHelper::StopBusAll() {
    if (!Guarded()) return;
    Mixer()->StopBus(ToString(Bus::bgm));
    Mixer()->StopBus(ToString(Bus::fx));
    State().lastPlayedBgm = Bgm::None;
}

void AudioHelper::MuteBus(Bus bus) {
    if (Guarded()) Mixer()->MuteBus(ToString(bus));
}

void AudioHelper::UnmuteBus(Bus bus) {
    if (Guarded()) Mixer()->UnmuteBus(ToString(bus));
}

void AudioHelper::MuteAll() {
    if (!Guarded()) return;
    // A bus whose own switch is off is left untouched.
    if (State().isBgmActive) Mixer()->MuteBus(ToString(Bus::bgm));
    if (State().isFxActive) Mixer()->MuteBus(ToString(Bus::fx));
}

void AudioHelper::UnmuteAll() {
    if (!Guarded()) return;
    if (State().isBgmActive) Mixer()->UnmuteBus(ToString(Bus::bgm));
    if (State().isFxActive) Mixer()->UnmuteBus(ToString(Bus::fx));
}

void AudioHelper::Mute(Bgm bgm) {
    if (Guarded() && State().isBgmActive) Mixer()->MuteGroup(ToString(bgm));
}

void AudioHelper::Unmute(Bgm bgm) {
    if (Guarded() && State().isBgmActive) Mixer()->UnmuteGroup(ToString(bgm));
}

void AudioHelper::Mute(Fx fx) {
    if (Guarded() && State().isFxActive) Mixer()->MuteGroup(ToString(fx));
}

void AudioHelper::Unmute(Fx fx) {
    if (Guarded() && State().isFxActive) Mixer()->UnmuteGroup(ToString(fx));
}

// Unguarded: the music volume is kept even before a mixer exists.
void AudioHelper::SetBgmVolume(float volume) {
    platform::Audio::SetBusVolume(ToString(Bus::bgm), volume);
}

void AudioHelper::SetFxVolume(float volume) {
    if (Guarded() && State().isFxActive) platform::Audio::SetBusVolume(ToString(Bus::fx), volume);
}

void AudioHelper::SetIsActive(bool active) {
    if (!active && Mixer()) Mixer()->StopEverything();
    State().isActive = active;
    // The flag must be set before this call, since Play is guarded by it and would drop the click.
    if (active) Play(Fx::click);
}

// Switching the music off stops its bus but keeps the last music, so switching it on resumes it.
void AudioHelper::SetIsBgmActive(bool active) {
    if (!active && Mixer()) Mixer()->StopBus(ToString(Bus::bgm));
    State().isBgmActive = active;
    // Play ignores None, so this is silent when no music is remembered.
    if (active) Play(State().lastPlayedBgm);
}

void AudioHelper::SetIsFxActive(bool active) {
    if (!active && Mixer()) Mixer()->StopBus(ToString(Bus::fx));
    State().isFxActive = active;
    if (active) Play(Fx::click);
}

bool AudioHelper::IsPlayingSound(std::string_view name) {
    return Mixer() && Mixer()->IsSoundGroupPlaying(name);
}

void AudioHelper::PlayUiButtonSound() {
    Play(Fx::click);
}

// Takes the zero-based number: 0 plays "01" and 74 plays "75". The name is stored even if the
// switches keep the call silent.
void AudioHelper::PlayBingoBallSound(int number) {
    State().strBingoBall = fmt::format("{:02}", number + 1);
    PlayToStringName(State().strBingoBall);
}

void AudioHelper::StopBingoBallSound() {
    // The name is empty until the first ball call, and then there is nothing to stop.
    if (!State().strBingoBall.empty()) StopToStringCombine(State().strBingoBall);
}

bool AudioHelper::IsActive() {
    return State().isActive;
}
bool AudioHelper::IsBgmActive() {
    return State().isBgmActive;
}
bool AudioHelper::IsFxActive() {
    return State().isFxActive;
}
void AudioHelper::SetLastPlayedBgm(Bgm bgm) {
    State().lastPlayedBgm = bgm;
}
Bgm AudioHelper::LastPlayedBgm() {
    return State().lastPlayedBgm;
}
// The reference is to the calling thread's state, so its text changes with the next ball call;
// copy it to keep it.
const std::string& AudioHelper::strBingoBall() {
    return State().strBingoBall;
}

namespace {
// A reset turns all three switches back on and forgets the last music and ball call.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "game.AudioHelper",
                                              [] { State() = AudioHelperState{}; }};
}  // namespace

}  // namespace Helper
