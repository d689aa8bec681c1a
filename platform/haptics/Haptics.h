#pragma once
// The thread's haptics, library style: one global on/off switch that every request honours, preset
// feedback and pattern playback. Until a device backend is installed, requests go to a recording
// backend without a device.
#include <memory>

#include "platform/haptics/HapticsBackend.h"

namespace platform {

class Haptics {
public:
    static void Install(std::unique_ptr<HapticsBackend> backend);
    static HapticsBackend& Backend();

    // Switching off also stops what is playing.
    static void SetHapticsActive(bool active);
    static bool HapticsActive();

    static void Haptic(HapticTypes type);
    static void AdvancedHapticPattern(const HapticPattern& pattern);
    static void StopAllHaptics();
};

}  // namespace platform
