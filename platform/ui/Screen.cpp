/*
 * Keeps one ScreenState per thread, which the getters read and the setters overwrite; the setters
 * notify nobody, so a reader has to ask again to see a change.
 */
#include "platform/ui/Screen.h"

#include <optional>
#include <stdexcept>

#include "platform/core/ThreadServices.h"

namespace platform {

namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    std::optional<Rect> safeArea;
    float dpi = 160;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

thread_local ScreenState t_screen;

}  // namespace

int Screen::width() {
    return t_screen.width;
}
int Screen::height() {
    return t_screen.height;
}
Rect Screen::safeArea() {
    if (t_screen.safeArea) return *t_screen.safeArea;
    // Built from the size at each call, so it follows SetSize(). An area set explicitly stays as
    // it was until it is replaced or cleared.
    return Rect{0, 0, static_cast<float>(t_screen.width), static_cast<float>(t_screen.height)};
}
float Screen::dpi() {
    return t_screen.dpi;
}
int Screen::sleepTimeout() {
    return t_screen.sleepTimeout;
}

void Screen::SetSize(int width, int height) {
    // Checked before either field is written, so a rejected size leaves the old one whole.
    if (width <= 0 || height <= 0) throw std::invalid_argument("Screen::SetSize: the size must be positive");
    t_screen.width = width;
    t_screen.height = height;
}
void Screen::SetSafeArea(Rect area) {
    t_screen.safeArea = area;
}
void Screen::ClearSafeArea() {
    t_screen.safeArea.reset();
}
void Screen::SetDpi(float dpi) {
    t_screen.dpi = dpi;
}
void Screen::SetSleepTimeout(int timeout) {
    t_screen.sleepTimeout = timeout;
}
namespace {
// The reset assigns a fresh state to the thread that runs it, which also drops an explicit safe
// area.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.Screen",
                                              [] { t_screen = ScreenState{}; }};
}  // namespace

}  // namespace platform
