#pragma once
// What the haptics facade needs of a device.
#include "platform/haptics/HapticTypes.h"

namespace platform {

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual bool HasDevice() const = 0;
    virtual void PlayPreset(HapticTypes type) = 0;
    virtual void PlayPattern(const HapticPattern& pattern) = 0;
    virtual void Stop() = 0;
};

}  // namespace platform
