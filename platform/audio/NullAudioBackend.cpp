/*
 * Imitates playback by comparing a clock with each voice's start time and length, and records the
 * calls that change something. A voice that has run out stays in the table until Stop removes it,
 * so callers must stop finished voices too.
 */
#include "platform/audio/NullAudioBackend.h"

#include "platform/core/Time.h"

namespace platform {

NullAudioBackend::NullAudioBackend(ClockFn now) : _now(std::move(now)) {
    if (!_now) _now = [] { return Time::State().unscaledTime; };
}

VoiceHandle NullAudioBackend::Start(const SoundGroupSpec& sound, float gain) {
    // Handles count up from 1, so none equals NO_VOICE.
    const VoiceHandle h = _next++;
    _voices[h] = Voice{sound.name, gain, Now(), sound.duration, sound.loop};
    Record({AudioEvent::Kind::Start, sound.name, gain, sound.loop, false, h, Now()});
    return h;
}

void NullAudioBackend::Stop(VoiceHandle voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    // Must be asked before the erase. A voice that had already run out is removed without a Stop
    // event.
    const bool wasPlaying = IsPlaying(voice);
    std::string name = std::move(it->second.name);
    _voices.erase(it);
    if (wasPlaying) Record({AudioEvent::Kind::Stop, std::move(name), 0, false, false, voice, Now()});
}

void NullAudioBackend::SetGain(VoiceHandle voice, float gain) {
    auto it = _voices.find(voice);
    if (it == _voices.end() || it->second.gain == gain) return;
    it->second.gain = gain;
    Record({AudioEvent::Kind::Gain, it->second.name, gain, it->second.loop, false, voice, Now()});
}

bool NullAudioBackend::IsPlaying(VoiceHandle voice) const {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return false;
    // The end is exclusive: a sound of 1.5 s started at 10.0 plays at 11.4 but no longer at 11.5.
    // A loop ends only through Stop.
    return it->second.loop || Now() < it->second.start + it->second.duration;
}

void NullAudioBackend::OnBusChanged(std::string_view bus, float volume, bool muted) {
    Record({AudioEvent::Kind::Bus, std::string(bus), volume, false, muted, NO_VOICE, Now()});
}

float NullAudioBackend::GainOf(VoiceHandle voice) const {
    auto it = _voices.find(voice);
    return it != _voices.end() && IsPlaying(voice) ? it->second.gain : -1.0f;
}

void NullAudioBackend::Record(AudioEvent e) {
    if (_recording) _events.push_back(std::move(e));
}

}  // namespace platform
