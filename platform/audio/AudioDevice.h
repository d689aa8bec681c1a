#pragma once
// The sound output for the window front end: the device through SDL when there is one; otherwise
// a silent backend that records calls, announced by one log line, and the game goes on.
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SdlAudioBackend.h"

namespace platform {

std::unique_ptr<AudioBackend> OpenAudioBackend(const SdlAudioOptions& options = {});

}  // namespace platform
