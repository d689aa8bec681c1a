#pragma once
// What the mixer needs of a sound output: start a voice of a sound group at a gain, stop it,
// change its gain, ask whether it still plays. Gains are final (play volume × group × bus).
#include <cstdint>
#include <string_view>

#include "platform/audio/SoundCatalogue.h"

namespace platform {

using VoiceHandle = uint64_t;  // 0: no voice
inline constexpr VoiceHandle NO_VOICE = 0;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // False for a backend that only pretends to play (no sound device, headless).
    virtual bool HasDevice() const = 0;
    virtual VoiceHandle Start(const SoundGroupSpec& sound, float gain) = 0;
    virtual void Stop(VoiceHandle voice) = 0;
    virtual void SetGain(VoiceHandle voice, float gain) = 0;
    virtual bool IsPlaying(VoiceHandle voice) const = 0;
    // Told of every bus change, for backends that keep a record.
    virtual void OnBusChanged(std::string_view /*bus*/, float /*volume*/, bool /*muted*/) {}
};

}  // namespace platform
