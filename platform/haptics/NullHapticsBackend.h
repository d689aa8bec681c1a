#pragma once
// Haptics with no device: every request is kept as an event (tests, the headless front end).
#include <utility>
#include <vector>

#include "platform/haptics/HapticsBackend.h"

namespace platform {

struct HapticEvent {
    enum class Kind { Preset, Pattern, Stop };
    Kind kind;
    HapticTypes type = HapticTypes::None;  // the preset, or the pattern's fallback
    HapticPattern pattern;                 // Kind::Pattern only
};

class NullHapticsBackend final : public HapticsBackend {
public:
    bool HasDevice() const override { return false; }
    void PlayPreset(HapticTypes type) override { Record({HapticEvent::Kind::Preset, type, {}}); }
    void PlayPattern(const HapticPattern& pattern) override {
        Record({HapticEvent::Kind::Pattern, pattern.fallback, pattern});
    }
    void Stop() override { Record({HapticEvent::Kind::Stop, HapticTypes::None, {}}); }

    void SetRecording(bool on) { _recording = on; }
    const std::vector<HapticEvent>& Events() const { return _events; }
    std::vector<HapticEvent> TakeEvents() { return std::exchange(_events, {}); }

private:
    void Record(HapticEvent e) {
        if (_recording) _events.push_back(std::move(e));
    }
    std::vector<HapticEvent> _events;
    bool _recording = true;
};

}  // namespace platform
