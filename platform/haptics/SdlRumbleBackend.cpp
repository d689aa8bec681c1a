/*
 * Plays rumble steps on an SDL game controller. Presets and patterns both become step lists and
 * end in Play, which sends a step at time zero at once and leaves later ones to the main loop's
 * scheduler. Each Play or Stop raises a shared generation number, and a delayed step runs only if
 * the number is still the one it was scheduled under.
 */
#include "platform/haptics/SdlRumbleBackend.h"

#include <SDL.h>

#include "platform/core/MainLoop.h"
#include "platform/core/PlatformLog.h"

namespace platform {

std::unique_ptr<SdlRumbleBackend> SdlRumbleBackend::Open(std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        failure = std::string("SDL game controllers: ") + SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<SdlRumbleBackend>(new SdlRumbleBackend());
}

SdlRumbleBackend::~SdlRumbleBackend() {
    if (_controller) {
        // Silences the motors while the handle is still open; the subsystem goes last because the
        // handle belongs to it.
        SDL_GameControllerRumble(_controller, 0, 0, 0);
        SDL_GameControllerClose(_controller);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

_SDL_GameController* SdlRumbleBackend::Controller() const {
    // The cached handle is kept only while its device is attached. Otherwise it is closed and the
    // devices are searched again, which is why the field is mutable.
    if (_controller && SDL_GameControllerGetAttached(_controller)) return _controller;
    if (_controller) {
        SDL_GameControllerClose(_controller);
        _controller = nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (c && SDL_GameControllerHasRumble(c)) return _controller = c;
        if (c) SDL_GameControllerClose(c);
    }
    return nullptr;
}

bool SdlRumbleBackend::HasDevice() const {
    return Controller() != nullptr;
}

void SdlRumbleBackend::PlayPreset(HapticTypes type) {
    Play(RumblePlan::Steps(RumblePlan::Preset(type)));
}

void SdlRumbleBackend::PlayPattern(const HapticPattern& pattern) {
    if (pattern.rumble.IsEmpty()) return PlayPreset(pattern.fallback);
    // The flag is touched only when a pattern repeats, so the warning comes once per backend, at
    // the first such pattern.
    if (pattern.rumble.repeat >= 0 && !std::exchange(_warnedRepeat, true))
        PlatformLog::Warning("Haptics: repeating rumble patterns play once on a gamepad");
    Play(RumblePlan::Steps(pattern.rumble));
}

void SdlRumbleBackend::Stop() {
    // Raised even without a controller, so steps still waiting in the scheduler are dropped.
    ++*_generation;
    if (SDL_GameController* c = Controller()) SDL_GameControllerRumble(c, 0, 0, 0);
}

void SdlRumbleBackend::Rumble(const RumbleStep& step) const {
    if (SDL_GameController* c = Controller())
        SDL_GameControllerRumble(c, step.low, step.high, static_cast<Uint32>(step.durationMs));
}

void SdlRumbleBackend::Play(const std::vector<RumbleStep>& steps) {
    // Raised before the early return: an empty step list also cancels what is pending, though it
    // does not silence a rumble already running.
    const unsigned generation = ++*_generation;
    if (steps.empty() || !Controller()) return;
    MainLoop* loop = MainLoop::TryCurrent();
    // The backend owns the counter, so a failed lock means the backend is gone and `this` must not
    // be touched.
    std::weak_ptr<unsigned> current = _generation;
    for (const RumbleStep& step : steps) {
        if (step.startMs == 0) {
            Rumble(step);
            continue;
        }
        if (!loop) break;  // without a loop only the opening step can be felt
        loop->GetScheduler().Delay(static_cast<double>(step.startMs) / 1000.0, TimeKind::Real,
                                   [this, step, current, generation] {
                                       auto g = current.lock();
                                       if (g && *g == generation) Rumble(step);
                                   });
    }
}

}  // namespace platform
