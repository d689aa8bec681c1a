/*
 * Queues overlapping taps and checks the exact pointer events that successive pumps deliver,
 * including which finger each tap gets.
 */
#include "game/bots/ScriptedBotActions.h"

#include <gtest/gtest.h>

#include "platform/input/InputQueue.h"

namespace bots::test {
namespace {

using platform::InputEvent;
using platform::InputEventType;

TEST(ScriptedBotActionsTest, OverlappingTapsGetTheirOwnFingersAndFingersAreReused) {
    platform::ScriptedInput input;
    platform::TimeState time;
    ScriptedBotActions actions(input, time);
    platform::InputQueue queue;

    // Taps made in frame 10 are delivered by the next pump, as frame 11.
    time.frameCount = 10;
    actions.Tap({1, 1}, 0);
    // Goes down in frame 11 and up two frames later, in 13, so finger 1 is still taken when the
    // third tap arrives.
    actions.Tap({2, 2}, 2);
    input.Pump(queue);  // frame 11
    time.frameCount = 11;
    actions.Tap({3, 3}, 0);  // finger 0 was released in frame 11, finger 1 is still down
    input.Pump(queue);       // frame 12
    input.Pump(queue);       // frame 13

    const std::vector<InputEvent> expected{
        {InputEventType::PointerDown, 0, {1, 1}}, {InputEventType::PointerUp, 0, {1, 1}},
        {InputEventType::PointerDown, 1, {2, 2}}, {InputEventType::PointerDown, 0, {3, 3}},
        {InputEventType::PointerUp, 0, {3, 3}},   {InputEventType::PointerUp, 1, {2, 2}},
    };
    EXPECT_EQ(queue.Drain(), expected);
    EXPECT_EQ(actions.TapCount(), 3);
}

}  // namespace
}  // namespace bots::test
