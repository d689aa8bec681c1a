/*
 * Feeds hand-made SDL events to SdlEventPump and checks both of its outputs: input events in the
 * queue, and window news in a WindowChanges. The pump keeps state between calls, namely the game's
 * box in the window, the fingers that are down and an open press, so the order of the events
 * matters. Points arrive with y down and leave with y up, relative to the box.
 */
#include "app/bingo/SdlEventPump.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace app {
namespace {

using platform::InputEvent;
using platform::InputEventType;

// SDL_Event is a union, so the coordinates have to go into the member that matches the type.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// SDL gives touch positions as fractions of the window from 0 to 1, not as points.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

TEST(SdlEventPumpTest, MouseAndTouchesBecomePointersAtScreenPoints) {
    platform::InputQueue queue;
    SdlEventPump pump(queue, 540, 960);
    WindowChanges changes;
    // Nine events go in and seven come out: the right button is ignored, and so is the mouse event
    // that SDL makes from a touch, which would otherwise count the touch twice.
    for (const SDL_Event& e :
         {Mouse(SDL_MOUSEBUTTONDOWN, 10, 60), Mouse(SDL_MOUSEMOTION, 20, 70),
          Mouse(SDL_MOUSEBUTTONUP, 20, 70), Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
          Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 9, 0.f, 1.f),
          Finger(SDL_FINGERUP, 7, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 8, 1.f, 0.f)})
        pump.Translate(e, changes);
    // The mouse is pointer -1, and fingers take the lowest free id from 0. y is turned over: 960 -
    // 60 = 900 for the mouse, and (1 - 0.25) * 960 = 720 for finger 7.
    const std::vector<InputEvent> expected{
        {InputEventType::PointerDown, -1, {10, 900}}, {InputEventType::PointerMove, -1, {20, 890}},
        {InputEventType::PointerUp, -1, {20, 890}},   {InputEventType::PointerDown, 0, {270, 720}},
        {InputEventType::PointerDown, 1, {0, 0}},     {InputEventType::PointerUp, 0, {270, 720}},
        {InputEventType::PointerDown, 0, {540, 960}},  // finger 7 lifted: its id is free again
    };
    EXPECT_EQ(queue.Drain(), expected);
}

TEST(SdlEventPumpTest, BackKeyWindowChangesAndLostFocusEndAPress) {
    platform::InputQueue queue;
    SdlEventPump pump(queue, 540, 960);
    WindowChanges changes;
    pump.Translate(Key(SDLK_ESCAPE), changes);
    pump.Translate(Key(SDLK_ESCAPE, 1), changes);  // held: no second press
    pump.Translate(Key(SDLK_AC_BACK), changes);
    // An ordinary key leaves nothing in the queue.
    pump.Translate(Key(SDLK_a), changes);
    // This press is still open when the focus goes, which is what brings the PointerCancel.
    pump.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1), changes);
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    pump.Translate(w, changes);
    w.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    w.window.data1 = 600;
    w.window.data2 = 1000;
    pump.Translate(w, changes);
    // Sent after the cancel and the resize: it still arrives as a PointerUp, placed by the new
    // box.
    pump.Translate(Mouse(SDL_MOUSEBUTTONUP, 0, 0), changes);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump.Translate(quit, changes);

    const auto events = queue.Drain();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, InputEventType::BackKey);
    EXPECT_EQ(events[1].type, InputEventType::BackKey);
    EXPECT_EQ(events[2].type, InputEventType::PointerDown);
    EXPECT_EQ(events[3].type, InputEventType::PointerCancel);
    // 600 x 1000 is wider than 9:16: the game is 563 x 1000, 18 points from the left.
    EXPECT_EQ(events[4], (InputEvent{InputEventType::PointerUp, -1, {-18, 1000}}));
    // The same WindowChanges went through every call, so the earlier flags are still set beside
    // the later ones.
    EXPECT_TRUE(changes.focusLost);
    EXPECT_TRUE(changes.resized);
    EXPECT_EQ(changes.width, 600);
    EXPECT_EQ(changes.height, 1000);
    EXPECT_EQ(changes.game, (WindowBox{18, 0, 563, 1000}));
    EXPECT_TRUE(changes.quit);
}

TEST(SdlEventPumpTest, AfterAResizeClicksAndTouchesLandWhereTheGameIsDrawn) {
    platform::InputQueue queue;
    SdlEventPump pump(queue, 540, 960);
    WindowChanges changes;
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    w.window.data1 = 1366;
    w.window.data2 = 728;
    pump.Translate(w, changes);
    // The height decides: 728 * 9 / 16 = 409.5 becomes 410, and (1366 - 410) / 2 = 478 is left on
    // each side.
    ASSERT_EQ(pump.Game(), (WindowBox{478, 0, 410, 728}));
    // A button drawn at game point (205, 700), near the top centre, is at window (683, 28); a
    // finger at the window's middle is at the game's middle.
    pump.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 683, 28), changes);
    // The fraction is of the whole window, bars included: 0.5 * 1366 = 683, less 478 gives 205.
    pump.Translate(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), changes);
    const std::vector<InputEvent> expected{{InputEventType::PointerDown, -1, {205, 700}},
                                           {InputEventType::PointerDown, 0, {205, 364}}};
    EXPECT_EQ(queue.Drain(), expected);
}

}  // namespace
}  // namespace app
