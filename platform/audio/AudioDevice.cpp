#include "platform/audio/AudioDevice.h"

#include "platform/audio/NullAudioBackend.h"
#include "platform/core/PlatformLog.h"

namespace platform {

std::unique_ptr<AudioBackend> OpenAudioBackend(const SdlAudioOptions& options) {
    std::string failure;
    if (auto sdl = SdlAudioBackend::Open(options, failure)) return sdl;
    PlatformLog::Warning("Audio: no sound device (" + failure + "); the game runs silent");
    return std::make_unique<NullAudioBackend>();
}

}  // namespace platform
