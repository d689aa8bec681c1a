#pragma once
// Sound through SDL2_mixer: one mixer channel per voice, sounds loaded from their file or
// synthesised from their recipe on first use. SDL_mixer is process-wide, so one backend at a time.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace platform {

struct SdlAudioOptions {
    // The dummy driver opens but plays to nowhere; it counts as no device unless a test asks.
    bool allowDummyDriver = false;
    int frequency = 44100;
    int channels = 32;  // voices at once, over all groups
    int chunkSize = 1024;
};

class SdlAudioBackend final : public AudioBackend {
public:
    // The opened device, or null with `failure` telling why.
    static std::unique_ptr<SdlAudioBackend> Open(const SdlAudioOptions& options, std::string& failure);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool HasDevice() const override { return true; }
    VoiceHandle Start(const SoundGroupSpec& sound, float gain) override;
    void Stop(VoiceHandle voice) override;
    void SetGain(VoiceHandle voice, float gain) override;
    bool IsPlaying(VoiceHandle voice) const override;

    int ChannelCount() const { return static_cast<int>(_owners.size()); }

private:
    explicit SdlAudioBackend(int channels);
    Mix_Chunk* ChunkFor(const SoundGroupSpec& sound);
    Mix_Chunk* LoadChunk(const SoundGroupSpec& sound);
    int ChannelOf(VoiceHandle voice) const;
    int FreeChannel() const;

    std::unordered_map<std::string, Mix_Chunk*> _chunks;  // null: the sound could not be made
    std::vector<VoiceHandle> _owners;                     // per channel, the voice last started on it
    VoiceHandle _next = 1;
    bool _warnedFull = false;
};

}  // namespace platform
