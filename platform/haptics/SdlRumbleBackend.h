#pragma once
// Haptics on a gamepad through SDL: the first game controller that can rumble, found when a request
// arrives (so one plugged in later is used too). Pattern steps after the first are timed on the
// thread's main loop in real time, so a paused game does not hold a vibration on.
#include <memory>
#include <string>
#include <vector>

#include "platform/haptics/HapticsBackend.h"
#include "platform/haptics/RumblePlan.h"

struct _SDL_GameController;

namespace platform {

class SdlRumbleBackend final : public HapticsBackend {
public:
    // Null with `failure` set when SDL's controller support cannot start.
    static std::unique_ptr<SdlRumbleBackend> Open(std::string& failure);
    ~SdlRumbleBackend() override;
    SdlRumbleBackend(const SdlRumbleBackend&) = delete;
    SdlRumbleBackend& operator=(const SdlRumbleBackend&) = delete;

    // True while a controller that can rumble is connected.
    bool HasDevice() const override;
    void PlayPreset(HapticTypes type) override;
    // Uses the rumble waveform; a pattern without one plays its fallback preset.
    void PlayPattern(const HapticPattern& pattern) override;
    void Stop() override;

private:
    SdlRumbleBackend() = default;
    void Play(const std::vector<RumbleStep>& steps);
    void Rumble(const RumbleStep& step) const;
    _SDL_GameController* Controller() const;

    mutable _SDL_GameController* _controller = nullptr;
    std::shared_ptr<unsigned> _generation =
        std::make_shared<unsigned>(0);  // a newer pattern replaces pending steps
    bool _warnedRepeat = false;
};

}  // namespace platform
