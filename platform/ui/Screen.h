#pragma once
// The screen as the front end reports it: size in pixels, safe area (pixels, origin bottom-left),
// density and the sleep timeout. Per thread, like every process-wide service; a fresh thread sees
// a 1080 × 1920 screen whose safe area is the whole screen.
#include "platform/core/Math.h"

namespace platform {

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
public:
    static int width();
    static int height();
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // The safe area; the whole screen unless the front end set one.
    static Rect safeArea();
    static float dpi();
    static int sleepTimeout();

    // The front end's side.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void ClearSafeArea();
    static void SetDpi(float dpi);
    static void SetSleepTimeout(int timeout);
};

}  // namespace platform
