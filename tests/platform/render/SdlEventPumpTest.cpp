#include <SDL.h>

#include "RenderTestSupport.h"
#include "platform/core/ThreadServices.h"
#include "platform/render/SdlEventPump.h"

namespace render_test {
namespace {

class SdlEventPumpTest : public ::testing::Test {
protected:
    // A 400 x 800 window whose points are screen pixels.
    SdlEventPumpTest() : pump(headless.Loop(), 400, 800) {}
    ~SdlEventPumpTest() override { platform::ThreadServices::ResetAll(); }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
        }
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }

    HeadlessLoop headless;
    SdlEventPump pump;
    InputQueue queue;
};

TEST_F(SdlEventPumpTest, MouseBecomesPointerEventsWithYUp) {
    EXPECT_EQ(Screen::width(), 400);
    pump.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 30), queue);
    pump.Translate(Mouse(SDL_MOUSEMOTION, 20, 40), queue);
    pump.Translate(Mouse(SDL_MOUSEBUTTONUP, 25, 50), queue);
    pump.Translate(Mouse(SDL_MOUSEBUTTONUP, 25, 50), queue);  // no press to match
    pump.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), queue);
    const std::vector<InputEvent> expected{{InputEventType::PointerDown, -1, {10, 770}},
                                           {InputEventType::PointerMove, -1, {20, 760}},
                                           {InputEventType::PointerUp, -1, {25, 750}}};
    EXPECT_EQ(queue.Drain(), expected);
}

TEST_F(SdlEventPumpTest, TheWheelScrollsAtTheMouseWithNaturalScrollingUndone) {
    auto wheel = [](float dy, Uint32 direction, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = dy;
        e.wheel.y = static_cast<Sint32>(dy);
        e.wheel.direction = direction;
        e.wheel.mouseX = 30, e.wheel.mouseY = 100;
        e.wheel.which = which;
        return e;
    };
    pump.Translate(wheel(1, SDL_MOUSEWHEEL_NORMAL), queue);
    pump.Translate(wheel(-0.5f, SDL_MOUSEWHEEL_FLIPPED), queue);
    pump.Translate(wheel(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID), queue);  // made from a touch
    const std::vector<InputEvent> expected{{InputEventType::Scroll, -1, {30, 700}, {0, 1}},
                                           {InputEventType::Scroll, -1, {30, 700}, {0, 0.5f}}};
    EXPECT_EQ(queue.Drain(), expected);
}

TEST_F(SdlEventPumpTest, FingersGetTheLowestFreeIdsAndScreenPositions) {
    pump.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), queue);
    pump.Translate(Finger(SDL_FINGERDOWN, 91, 0.0f, 1.0f), queue);
    pump.Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), queue);
    pump.Translate(Finger(SDL_FINGERDOWN, 12, 1.0f, 0.0f), queue);
    pump.Translate(Finger(SDL_FINGERMOTION, 12, 0.75f, 0.0f), queue);
    pump.Translate(Finger(SDL_FINGERMOTION, 5, 0.75f, 0.0f), queue);  // a finger never seen going down
    const std::vector<InputEvent> expected{{InputEventType::PointerDown, 0, {200, 600}},
                                           {InputEventType::PointerDown, 1, {0, 0}},
                                           {InputEventType::PointerUp, 0, {200, 400}},
                                           {InputEventType::PointerDown, 0, {400, 800}},
                                           {InputEventType::PointerMove, 0, {300, 800}}};
    EXPECT_EQ(queue.Drain(), expected);
}

TEST_F(SdlEventPumpTest, BackKeyQuitAndFocusReachTheApplication) {
    pump.Translate(Key(SDLK_ESCAPE), queue);
    pump.Translate(Key(SDLK_AC_BACK), queue);
    pump.Translate(Key(SDLK_ESCAPE, 1), queue);  // key repeat
    pump.Translate(Key(SDLK_a), queue);
    EXPECT_EQ(queue.Drain(), (std::vector<InputEvent>(2, InputEvent{InputEventType::BackKey, 0, {}})));

    std::vector<bool> pauses;
    auto watch = headless.Loop().OnApplicationPause().Subscribe([&](bool p) { pauses.push_back(p); });
    pump.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), queue);
    queue.Clear();
    pump.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST), queue);
    EXPECT_TRUE(headless.Loop().IsApplicationPaused());
    EXPECT_EQ(queue.Drain(), (std::vector<InputEvent>{{InputEventType::PointerCancel, -1, {}}}))
        << "a held button is cancelled";
    pump.Translate(Window(SDL_WINDOWEVENT_FOCUS_GAINED), queue);
    pump.Translate(Mouse(SDL_MOUSEBUTTONUP, 10, 10), queue);
    EXPECT_TRUE(queue.Empty()) << "its release comes to nothing";
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    EXPECT_FALSE(headless.Loop().QuitRequested());
    pump.Translate(Window(SDL_WINDOWEVENT_CLOSE), queue);
    EXPECT_TRUE(headless.Loop().QuitRequested());
}

TEST_F(SdlEventPumpTest, PumpsQueuedSdlEventsInTheInputPhase) {
    InputModule input(headless.Loop(), queue);
    input.AddSource(pump);
    int backKeys = 0;
    auto watch = input.OnBackKey().Subscribe([&](Unit) { ++backKeys; });
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event key = Key(SDLK_ESCAPE);
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    headless.Step();
    EXPECT_EQ(backKeys, 1);
    EXPECT_TRUE(headless.Loop().QuitRequested());
}

}  // namespace
}  // namespace render_test
