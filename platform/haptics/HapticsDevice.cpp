/*
 * Tries the gamepad first and uses the recording backend when that fails, so the caller gets a
 * backend either way and needs no null check.
 */
#include "platform/haptics/HapticsDevice.h"

#include "platform/core/PlatformLog.h"
#include "platform/haptics/NullHapticsBackend.h"
#include "platform/haptics/SdlRumbleBackend.h"

namespace platform {

std::unique_ptr<HapticsBackend> OpenHapticsBackend() {
    std::string failure;
    if (auto sdl = SdlRumbleBackend::Open(failure)) return sdl;
    PlatformLog::Warning("Haptics: no game controller support (" + failure + "); haptics are not felt");
    return std::make_unique<NullHapticsBackend>();
}

}  // namespace platform
