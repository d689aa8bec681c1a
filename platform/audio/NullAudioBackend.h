#pragma once
// A backend without sound: voices "play" for their sound's length on a clock (real time of the
// thread's main loop unless one is given), and every call is kept as an event. Tests, the headless
// front end and a machine without a sound device use it.
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

struct AudioEvent {
    enum class Kind { Start, Stop, Gain, Bus };
    Kind kind;
    std::string name;  // sound group, or bus for Kind::Bus
    float gain = 0;    // voice gain, or bus volume
    bool loop = false;
    bool muted = false;  // Kind::Bus
    VoiceHandle voice = NO_VOICE;
    double time = 0;
};

class NullAudioBackend final : public AudioBackend {
public:
    using ClockFn = std::function<double()>;
    explicit NullAudioBackend(ClockFn now = {});

    bool HasDevice() const override { return false; }
    VoiceHandle Start(const SoundGroupSpec& sound, float gain) override;
    void Stop(VoiceHandle voice) override;
    void SetGain(VoiceHandle voice, float gain) override;
    bool IsPlaying(VoiceHandle voice) const override;
    void OnBusChanged(std::string_view bus, float volume, bool muted) override;

    // Recording can be switched off for long headless runs that do not read it.
    void SetRecording(bool on) { _recording = on; }
    const std::vector<AudioEvent>& Events() const { return _events; }
    std::vector<AudioEvent> TakeEvents() { return std::exchange(_events, {}); }
    // The gain a live voice plays at; negative when it is not playing.
    float GainOf(VoiceHandle voice) const;

private:
    struct Voice {
        std::string name;
        float gain;
        double start;
        double duration;
        bool loop;
    };
    double Now() const { return _now(); }
    void Record(AudioEvent e);

    ClockFn _now;
    std::unordered_map<VoiceHandle, Voice> _voices;
    std::vector<AudioEvent> _events;
    VoiceHandle _next = 1;
    bool _recording = true;
};

}  // namespace platform
