/*
 * Turns typed sound and bus requests into calls on the current mixer, using the names ToString
 * gives. Playing or stopping a sound needs a mixer, the master switch and the switch for music or
 * effects; otherwise the request is dropped silently. The switches and the last started music are
 * thread-local, so each thread has its own set. Play, the bus stops and SetIsBgmActive work
 * together through that remembered music.
 */
#include "game/shell/feedback/AudioHelper.h"

#include <fmt/format.h>

#include "platform/audio/Audio.h"

namespace Helper {

thread_local std::string AudioHelper::strBingoBall;
thread_local bool AudioHelper::_isActive = true;
thread_local bool AudioHelper::_isBgmActive = true;
thread_local bool AudioHelper::_isFxActive = true;
thread_local Bgm AudioHelper::_lastPlayedBgm = Bgm::None;

namespace {
platform::AudioMixer* Mixer() { return platform::Audio::Current(); }
}  // namespace

bool AudioHelper::Guarded() { return Mixer() != nullptr && _isActive; }

void AudioHelper::Play(Fx fx) { PlayToStringName(ToString(fx)); }

void AudioHelper::PlayToStringName(std::string_view name) {
    if (Guarded() && _isFxActive) Mixer()->PlaySound(name, 1.0f);
}

void AudioHelper::Play(Bgm bgm) {
    if (!Guarded() || !_isBgmActive || bgm == Bgm::None) return;
    // Recorded only when the mixer accepts the sound, so a refused track does not replace the one
    // to resume.
    if (Mixer()->PlaySound(ToString(bgm))) _lastPlayedBgm = bgm;
}

// Leaves _lastPlayedBgm as it is, unlike StopBus, so switching the music off and on can start this
// track again.
void AudioHelper::Stop(Bgm bgm) {
    if (Guarded() && _isBgmActive) Mixer()->StopAllOfSound(ToString(bgm));
}

void AudioHelper::Stop(Fx fx) { StopToStringCombine(ToString(fx)); }

void AudioHelper::StopToStringCombine(std::string_view name) {
    if (Guarded() && _isFxActive) Mixer()->StopAllOfSound(name);
}

void AudioHelper::StopBus(Bus bus) {
    if (!Guarded()) return;
    // Forgets the track as well, so a later SetIsBgmActive(true) has nothing to resume.
    if (bus == Bus::bgm) _lastPlayedBgm = Bgm::None;
    Mixer()->StopBus(ToString(bus));
}

void AudioHelper::StopBusAll() {
    if (!Guarded()) return;
    Mixer()->StopBus(ToString(Bus::bgm));
    Mixer()->StopBus(ToString(Bus::fx));
    _lastPlayedBgm = Bgm::None;
}

void AudioHelper::MuteBus(Bus bus) {
    if (Guarded()) Mixer()->MuteBus(ToString(bus));
}

void AudioHelper::UnmuteBus(Bus bus) {
    if (Guarded()) Mixer()->UnmuteBus(ToString(bus));
}

void AudioHelper::MuteAll() {
    if (!Guarded()) return;
    // A bus whose switch is off is skipped, so its mute state stays as it was.
    if (_isBgmActive) Mixer()->MuteBus(ToString(Bus::bgm));
    if (_isFxActive) Mixer()->MuteBus(ToString(Bus::fx));
}

void AudioHelper::UnmuteAll() {
    if (!Guarded()) return;
    if (_isBgmActive) Mixer()->UnmuteBus(ToString(Bus::bgm));
    if (_isFxActive) Mixer()->UnmuteBus(ToString(Bus::fx));
}

void AudioHelper::Mute(Bgm bgm) {
    if (Guarded() && _isBgmActive) Mixer()->MuteGroup(ToString(bgm));
}

void AudioHelper::Unmute(Bgm bgm) {
    if (Guarded() && _isBgmActive) Mixer()->UnmuteGroup(ToString(bgm));
}

void AudioHelper::Mute(Fx fx) {
    if (Guarded() && _isFxActive) Mixer()->MuteGroup(ToString(fx));
}

void AudioHelper::Unmute(Fx fx) {
    if (Guarded() && _isFxActive) Mixer()->UnmuteGroup(ToString(fx));
}

// Unguarded: the music volume is kept even before a mixer exists.
void AudioHelper::SetBgmVolume(float volume) { platform::Audio::SetBusVolume(ToString(Bus::bgm), volume); }

void AudioHelper::SetFxVolume(float volume) {
    if (Guarded() && _isFxActive) platform::Audio::SetBusVolume(ToString(Bus::fx), volume);
}

void AudioHelper::SetIsActive(bool active) {
    // Asks for the mixer directly instead of through Guarded, so switching off twice still stops
    // whatever sounds.
    if (!active && Mixer()) Mixer()->StopEverything();
    _isActive = active;
    // Must follow the assignment, because Guarded reads the flag and would drop the click.
    if (active) Play(Fx::click);
}

// Switching the music off stops its bus but keeps the last music, so switching it on resumes it.
void AudioHelper::SetIsBgmActive(bool active) {
    if (!active && Mixer()) Mixer()->StopBus(ToString(Bus::bgm));
    _isBgmActive = active;
    // With no remembered music this does nothing, as Play returns on Bgm::None.
    if (active) Play(_lastPlayedBgm);
}

void AudioHelper::SetIsFxActive(bool active) {
    if (!active && Mixer()) Mixer()->StopBus(ToString(Bus::fx));
    _isFxActive = active;
    if (active) Play(Fx::click);
}

bool AudioHelper::IsPlayingSound(std::string_view name) { return Mixer() && Mixer()->IsSoundGroupPlaying(name); }

void AudioHelper::PlayUiButtonSound() { Play(Fx::click); }

void AudioHelper::PlayBingoBallSound(int number) {
    // Sound names count from one and have at least two digits: number 0 gives "01" and number 74
    // gives "75". The name is kept so that StopBingoBallSound can find the latest ball.
    strBingoBall = fmt::format("{:02}", number + 1);
    PlayToStringName(strBingoBall);
}

void AudioHelper::StopBingoBallSound() {
    if (!strBingoBall.empty()) StopToStringCombine(strBingoBall);
}

void AudioHelper::ResetForTests() {
    _isActive = _isBgmActive = _isFxActive = true;
    _lastPlayedBgm = Bgm::None;
    strBingoBall.clear();
}

}  // namespace Helper
