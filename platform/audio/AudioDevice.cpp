#include "platform/audio/AudioDevice.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/core/PlatformLog.h"

namespace platform {

std::unique_ptr<AudioBackend> OpenAudioBackend(const SdlAudioOptions& options) {
    std::string failure;
    if (auto sdl = SdlAudioBackend::Open(options, failure)) return sdl;
    PlatformLog::Warning("Audio: no sound device (" + failure + "); the game runs silent");
    auto silent = std::make_unique<NullAudioBackend>();
    // Nobody reads a window's calls, and a long run would keep every one of them.
    silent->SetRecording(false);
    return silent;
}

}  // namespace platform
