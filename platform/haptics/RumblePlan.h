#pragma once
// Turns rumble waveforms into timed motor commands, and gives each preset type its rumble.
#include <cstdint>
#include <vector>

#include "platform/haptics/HapticTypes.h"

namespace platform {

struct RumbleStep {
    int64_t startMs;
    int64_t durationMs;
    uint16_t low;  // motor strength, 0..65535
    uint16_t high;
};

class RumblePlan {
public:
    // One step per segment that moves a motor; silent segments only advance time. Segments beyond
    // the shortest of the three lists are ignored.
    static std::vector<RumbleStep> Steps(const RumbleWaveform& waveform);
    // The rumble a preset type feels like on a gamepad (None: nothing).
    static RumbleWaveform Preset(HapticTypes type);
};

}  // namespace platform
