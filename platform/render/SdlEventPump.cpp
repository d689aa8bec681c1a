/*
 * Drains SDL's event queue and passes each event on as pointer, scroll or back-key input, or as a
 * quit, pause or size change. Positions go through FromWindow or FromTouch, which rely on the
 * sizes last cached by RefreshScreen. The held pointers and the finger ids are the state kept
 * between events: presses and new fingers add to them, releases take away, and losing focus
 * cancels and empties both.
 */
#include "platform/render/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/render/WindowRenderer.h"
#include "platform/ui/Screen.h"

namespace platform::render {
namespace {

// Gives 0 for buttons that are not passed on. Mouse ids are negative and touch ids count up from
// 0, so the two kinds cannot collide.
int ButtonId(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return SdlEventPump::MOUSE_LEFT;
        case SDL_BUTTON_RIGHT:
            return SdlEventPump::MOUSE_RIGHT;
        case SDL_BUTTON_MIDDLE:
            return SdlEventPump::MOUSE_MIDDLE;
        default:
            return 0;
    }
}

}  // namespace

SdlEventPump::SdlEventPump(MainLoop& loop, WindowRenderer& window) : _loop(loop) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL events: ") + SDL_GetError());
    // The window is held by reference and asked again at each refresh, so it must outlive the use
    // of this pump. Its size in points and its output in pixels can differ on high-density
    // displays.
    _sizes = [&window] {
        int w = 0, h = 0;
        SDL_GetWindowSize(window.Window(), &w, &h);
        return Sizes{{static_cast<float>(w), static_cast<float>(h)},
                     {static_cast<float>(window.Width()), static_cast<float>(window.Height())}};
    };
    RefreshScreen();
}

SdlEventPump::SdlEventPump(MainLoop& loop, int windowWidth, int windowHeight) : _loop(loop) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL events: ") + SDL_GetError());
    const Vector2 size{static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    // Both sizes are the same here, so FromWindow scales by 1 and only flips y.
    _sizes = [size] { return Sizes{size, size}; };
    RefreshScreen();
}

SdlEventPump::~SdlEventPump() {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    // SDL as a whole is shut down only once no subsystem is left running, so a renderer that still
    // uses video keeps it.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// Must run before positions are converted, hence the call in both constructors. The sizes are
// cached, so conversions between two resizes agree with what Screen reports.
void SdlEventPump::RefreshScreen() {
    _current = _sizes();
    Screen::SetSize(static_cast<int>(_current.screen.x), static_cast<int>(_current.screen.y));
}

// Scales window points to screen pixels and flips y. With an 800 x 600 window on a 1600 x 1200
// screen, (100, 50) becomes (200, 1200 - 100) = (200, 1100). A window side of zero uses a factor
// of 1 instead of dividing by it.
Vector2 SdlEventPump::FromWindow(float x, float y) const {
    const float kx = _current.window.x > 0 ? _current.screen.x / _current.window.x : 1.0f;
    const float ky = _current.window.y > 0 ? _current.screen.y / _current.window.y : 1.0f;
    return {x * kx, _current.screen.y - y * ky};
}

// SDL gives finger positions as fractions of the window from its top left, so no window size is
// needed: (0.25, 0.25) on 1600 x 1200 is (400, 900).
Vector2 SdlEventPump::FromTouch(float x, float y) const {
    return {x * _current.screen.x, (1.0f - y) * _current.screen.y};
}

// Only a finger going down may allocate. For an unknown finger the other callers get -100, which
// their id >= 0 test drops.
int SdlEventPump::TouchId(long long finger, bool allocate) {
    if (auto it = _touches.find(finger); it != _touches.end()) return it->second;
    if (!allocate) return -100;
    // The lowest free id, as touch indices on phones are.
    int id = 0;
    // With ids 0 and 1 in use and 0 lifted, the next finger gets 0 again, not 2.
    while (std::any_of(_touches.begin(), _touches.end(), [id](const auto& t) { return t.second == id; }))
        ++id;
    _touches[finger] = id;
    return id;
}

void SdlEventPump::SetFocus(bool focused, InputQueue& queue) {
    if (!focused) {
        // Whatever was held down when the focus went will never see its release.
        for (int id : _pressed) queue.PushPointerCancel(id);
        // Emptying both makes late events harmless: a release finds no press, and a finger still
        // on the glass has no id until it goes down again.
        _pressed.clear();
        _touches.clear();
    }
    _loop.SetApplicationPaused(!focused);
}

void SdlEventPump::Pump(InputQueue& queue) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Translate(event, queue);
}

void SdlEventPump::Translate(const SDL_Event& e, InputQueue& queue) {
    auto press = [&](int id, Vector2 at) {
        // Kept free of duplicates, so a pointer is cancelled once when the focus goes.
        if (std::find(_pressed.begin(), _pressed.end(), id) == _pressed.end()) _pressed.push_back(id);
        queue.PushPointerDown(id, at);
    };
    auto release = [&](int id, Vector2 at) {
        if (std::erase(_pressed, id) == 0) return;  // a release without its press (focus came back mid-drag)
        queue.PushPointerUp(id, at);
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive once as fingers; SDL's mouse copies of them are left out.
            if (e.button.which == SDL_TOUCH_MOUSEID || ButtonId(e.button.button) == 0) return;
            const Vector2 at = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN)
                press(ButtonId(e.button.button), at);
            else
                release(ButtonId(e.button.button), at);
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            // Motion belongs to no button, so it is reported under the left button's id whichever
            // button is held.
            queue.PushPointerMove(MOUSE_LEFT,
                                  FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // With a flipped direction SDL reports the opposite sign, and multiplying by -1 turns
            // it back, so the queue sees one convention.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            queue.PushScroll(
                MOUSE_LEFT,
                FromWindow(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)),
                {e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            return;
        }
        case SDL_FINGERDOWN:
            press(TouchId(e.tfinger.fingerId, true), FromTouch(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_FINGERMOTION: {
            const int id = TouchId(e.tfinger.fingerId, false);
            if (id >= 0) queue.PushPointerMove(id, FromTouch(e.tfinger.x, e.tfinger.y));
            return;
        }
        case SDL_FINGERUP: {
            const int id = TouchId(e.tfinger.fingerId, false);
            if (id >= 0) release(id, FromTouch(e.tfinger.x, e.tfinger.y));
            // Frees the id for the next finger, even when the release above was dropped.
            _touches.erase(e.tfinger.fingerId);
            return;
        }
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding the key goes back once.
            if (e.key.repeat == 0 && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                queue.PushBackKey();
            return;
        case SDL_QUIT:
            _loop.RequestQuit();
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            SetFocus(false, queue);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetFocus(true, queue);
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    _loop.RequestQuit();
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetFocus(false, queue);
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetFocus(true, queue);
                    return;
                // SDL sends this for resizes by the user and by the program alike, so one case
                // covers both.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    RefreshScreen();
                    return;
                default:
                    return;
            }
        default:
            return;
    }
}

}  // namespace platform::render
