/*
 * Plays sounds on SDL_mixer channels. Opening claims a process-wide flag, starts SDL audio and
 * then the mixer device; the destructor undoes this in reverse. Starting a voice fetches or builds
 * its chunk, picks an idle channel and writes a new handle into that channel's owner slot. Later
 * calls find the channel by searching for the handle, so a handle whose slot was taken over simply
 * matches nothing.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/audio/SoundSynth.h"
#include "platform/core/PlatformLog.h"

namespace platform {
namespace {

// SDL_mixer has one device and one set of channels per process, so only one backend may exist at a
// time, whatever thread opens it.
std::atomic<bool> g_open{false};

// Scales to SDL_mixer's range of 0 to 128 with rounding: 0.5 gives 64, and 0.3 gives 38.4, hence
// 38.
int ToMixVolume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(const SdlAudioOptions& options, std::string& failure) {
    if (g_open.exchange(true)) {
        failure = "the sound device is already in use by another mixer";
        return nullptr;
    }
    // Undoes a partial opening and releases the claim, so a later Open can try again. The caller
    // builds the error text before the call, so shutting SDL down here cannot change it; quitSdl
    // is true only once SDL audio has been started.
    auto fail = [&failure](std::string why, bool quitSdl) -> std::unique_ptr<SdlAudioBackend> {
        failure = std::move(why);
        if (quitSdl) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_open = false;
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(std::string("SDL audio: ") + SDL_GetError(), false);
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!options.allowDummyDriver && driver && std::strcmp(driver, "dummy") == 0)
        return fail("the audio driver is \"dummy\"", true);
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, options.chunkSize) != 0)
        return fail(std::string("Mix_OpenAudio: ") + Mix_GetError(), true);
    const int channels = Mix_AllocateChannels(std::max(1, options.channels));
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(channels));
}

SdlAudioBackend::SdlAudioBackend(int channels) : _owners(static_cast<size_t>(channels), NO_VOICE) {}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels are halted before the chunks they play are freed, and chunks are freed while the
    // mixer is still open. The claim is released last, so a new Open cannot overlap this shutdown.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : _chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const SoundGroupSpec& sound) {
    auto it = _chunks.find(sound.name);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = LoadChunk(sound);
    // A null result is cached as well, so a sound that failed to load is neither retried nor
    // warned about at every play.
    _chunks.emplace(sound.name, chunk);
    return chunk;
}

Mix_Chunk* SdlAudioBackend::LoadChunk(const SoundGroupSpec& sound) {
    if (!sound.file.empty()) {
        if (Mix_Chunk* chunk = Mix_LoadWAV(sound.file.string().c_str())) return chunk;
        PlatformLog::Warning("Audio: cannot load " + sound.file.string() + ": " + Mix_GetError() +
                             (sound.recipe.IsEmpty() ? "" : "; playing the recipe instead"));
        if (sound.recipe.IsEmpty()) return nullptr;
    }
    // Through a WAV image so that SDL_mixer converts rate and channels to the device's.
    const auto wav =
        SoundSynth::EncodeWav(SoundSynth::Render(sound.recipe, sound.sampleRate), sound.sampleRate);
    // The WAV bytes only need to last for this call, as the chunk gets its own converted samples;
    // the 1 makes SDL_mixer close the stream.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk)
        PlatformLog::Warning("Audio: cannot make the sound \"" + sound.name + "\": " + Mix_GetError());
    return chunk;
}

int SdlAudioBackend::FreeChannel() const {
    for (int c = 0; c < ChannelCount(); ++c)
        if (!Mix_Playing(c)) return c;
    return -1;
}

VoiceHandle SdlAudioBackend::Start(const SoundGroupSpec& sound, float gain) {
    Mix_Chunk* chunk = ChunkFor(sound);
    if (!chunk) return NO_VOICE;
    const int channel = FreeChannel();
    if (channel < 0) {
        if (!std::exchange(_warnedFull, true))
            PlatformLog::Warning("Audio: all " + std::to_string(ChannelCount()) +
                                 " channels are busy; a sound was dropped");
        return NO_VOICE;
    }
    Mix_Volume(channel, ToMixVolume(gain));  // before it starts, so it never sounds at the old level
    // A loop count of -1 repeats until halted, while 0 plays the sound once.
    if (Mix_PlayChannel(channel, chunk, sound.loop ? -1 : 0) < 0) {
        PlatformLog::Warning("Audio: cannot play \"" + sound.name + "\": " + Mix_GetError());
        return NO_VOICE;
    }
    const VoiceHandle voice = _next++;
    // Replaces the handle of a finished voice. If voice 5 ended on channel 2 and voice 9 starts
    // there, Stop(5) no longer finds a channel and leaves voice 9 alone.
    _owners[static_cast<size_t>(channel)] = voice;
    return voice;
}

int SdlAudioBackend::ChannelOf(VoiceHandle voice) const {
    // Unowned channels hold NO_VOICE, so without this check the search would return one of them.
    if (voice == NO_VOICE) return -1;
    auto it = std::find(_owners.begin(), _owners.end(), voice);
    return it == _owners.end() ? -1 : static_cast<int>(it - _owners.begin());
}

void SdlAudioBackend::Stop(VoiceHandle voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    _owners[static_cast<size_t>(channel)] = NO_VOICE;
}

void SdlAudioBackend::SetGain(VoiceHandle voice, float gain) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, ToMixVolume(gain));
}

bool SdlAudioBackend::IsPlaying(VoiceHandle voice) const {
    const int channel = ChannelOf(voice);
    // The owner slot outlasts the sound, so a voice that ended by itself still has a channel;
    // SDL_mixer is asked whether it really plays.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace platform
