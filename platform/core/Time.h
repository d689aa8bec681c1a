#pragma once
// Frame time as the game sees it. Game time runs at the time scale; unscaled time is real time.
namespace platform {

enum class TimeKind { Game, Real };

struct TimeState {
    double timeScale = 1.0;
    double time = 0.0;                    // game time since start
    double unscaledTime = 0.0;            // real time since start
    double deltaTime = 0.0;               // game time of this frame
    double unscaledDeltaTime = 0.0;       // real time of this frame
    double fixedDeltaTime = 0.02;         // game time of one fixed step (a project setting)
    double fixedTime = 0.0;               // game time at the current fixed step
    double maximumDeltaTime = 1.0 / 3.0;  // a frame never advances game time by more; the rest is dropped
    long frameCount = 0;
    long fixedStepCount = 0;  // fixed steps run since the loop began
    bool inFixedStep = false;

    double Now(TimeKind kind) const { return kind == TimeKind::Game ? time : unscaledTime; }
};

// Static access to the current main loop's time, engine style. Falls back to a private state when
// no loop runs on this thread.
class Time {
public:
    static TimeState& State();
    static float timeScale() { return static_cast<float>(State().timeScale); }
    static void SetTimeScale(double scale) { State().timeScale = scale; }
    static float time() { return static_cast<float>(State().time); }
    static float unscaledTime() { return static_cast<float>(State().unscaledTime); }
    // Inside a fixed step this is the fixed step, as engines do.
    static float deltaTime() {
        auto& s = State();
        return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime);
    }
    static float unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
    static float fixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }
    static long frameCount() { return State().frameCount; }
};

}  // namespace platform
