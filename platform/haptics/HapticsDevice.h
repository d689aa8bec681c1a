#pragma once
// The haptics for the window front end: the gamepad through SDL, or, when SDL's controller support
// cannot start, a recording backend without a device, announced by one log line.
#include <memory>

#include "platform/haptics/HapticsBackend.h"

namespace platform {

std::unique_ptr<HapticsBackend> OpenHapticsBackend();

}  // namespace platform
