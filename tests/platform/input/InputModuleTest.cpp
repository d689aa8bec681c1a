/*
 * Drives the input module frame by frame on a headless loop and checks what reaches the UI and the
 * static Input state. Scripted gestures and events pushed by hand both end in a hit test on a
 * small canvas, and each loop step handles one frame of input. Frame numbers are part of the
 * expectations, so the count of steps matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/input/InputModule.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/ui/UiTestUtil.h"

using namespace platform;

namespace {

// Holds a canvas with one button that notes the frame number of each click.
class InputModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.AddSource(script);
        canvas = uitest::MakeCanvas();
        buttonNode = &uitest::MakeImage(*canvas, "Button_Start", {0, 0}, {300, 120}).GetNode();
        button = buttonNode->AddComponent<Button>();
        button->onClick.AddListener([this] { clickFrames.push_back(Time::frameCount()); });
    }

    // Declaration order matters: the UI system and the input module take the loop, and the module
    // takes the queue, so those must be built earlier and destroyed later.
    HeadlessLoop loop;
    UiSystem ui{loop.Loop()};
    InputQueue queue;
    InputModule input{loop.Loop(), queue};
    ScriptedInput script;
    NodePtr canvas;
    Node* buttonNode = nullptr;
    Button* button = nullptr;
    std::vector<long> clickFrames;
};

}  // namespace

TEST_F(InputModuleTest, AScriptedTapClicksThroughTheHitTest) {
    script.TapNode(*buttonNode);
    loop.Step();
    EXPECT_TRUE(clickFrames.empty());
    EXPECT_EQ(Input::touchCount(), 1);
    loop.Step();
    // The press lands in frame 1 and the release in frame 2; the click belongs to the release.
    EXPECT_EQ(clickFrames, (std::vector<long>{2}));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(script.Idle());
}

TEST_F(InputModuleTest, AnOverlayThatBlocksRaycastsSwallowsTheTap) {
    auto blocker = canvas->CreateChild("TouchBlocker");
    blocker->Transform().Stretch();
    // Full transparency does not exempt an image from the hit test, so this one takes the tap
    // meant for the button until it is deactivated.
    blocker->AddComponent<Image>()->color = Color::clear();
    script.TapNode(*buttonNode);
    loop.Step(3);
    EXPECT_TRUE(clickFrames.empty());
    blocker->SetActive(false);
    script.TapNode(*buttonNode);
    loop.Step(3);
    EXPECT_EQ(clickFrames.size(), 1u);
}

TEST_F(InputModuleTest, FrontEndEventsTakeTheSamePath) {
    // Flipping y by hand and letting WindowToScreen flip it back must give the same centre again.
    const Vector2 centre = ScriptedInput::ScreenCenterOf(*buttonNode);
    // A window front end reports top-left, y-down points.
    const Vector2 p = InputQueue::WindowToScreen(centre.x, static_cast<float>(Screen::height()) - centre.y,
                                                 Screen::height());
    queue.PushPointerDown(-1, p);
    queue.PushPointerUp(-1, p);
    loop.Step();
    EXPECT_EQ(clickFrames, (std::vector<long>{1}));
    EXPECT_EQ(Input::mousePosition(), centre);
}

TEST_F(InputModuleTest, TheBackKeyHoldsForTheFrameItCameIn) {
    int heard = 0;
    auto sub = input.OnBackKey().Subscribe([&](const Unit&) { ++heard; });
    std::vector<bool> seenInUpdate;
    auto update = loop.Loop().OnUpdate([&] { seenInUpdate.push_back(Input::GetBackKeyDown()); });
    script.BackKey();
    loop.Step(2);
    EXPECT_EQ(heard, 1);
    // The flag is already set when the frame's update handlers run and is cleared by the next
    // frame, so holding it longer would make one key press act twice.
    EXPECT_EQ(seenInUpdate, (std::vector<bool>{true, false}));
}

TEST_F(InputModuleTest, InputQueuedByAHandlerWaitsForTheNextFrame) {
    button->onClick.AddListener([this] { queue.PushBackKey(); });
    script.TapNode(*buttonNode, 0, 0);  // down and up in one frame
    loop.Step();
    EXPECT_EQ(clickFrames.size(), 1u);
    EXPECT_FALSE(Input::GetBackKeyDown());
    // The click handler's event stays in the queue instead of joining the batch being handled, so
    // a handler that keeps queueing input cannot hold up the frame.
    EXPECT_EQ(queue.Count(), 1u);
    loop.Step();
    EXPECT_EQ(queue.Count(), 0u);
}

TEST_F(InputModuleTest, AScriptedDragMovesASlider) {
    auto& sliderNode = uitest::MakeImage(*canvas, "Slider", {0, -400}, {1000, 40}).GetNode();
    auto* slider = sliderNode.AddComponent<Slider>();
    auto& area = uitest::MakeNode(sliderNode, "HandleArea", {0, 0}, {0, 0});
    area.Transform().Stretch();
    slider->SetHandleRect(&uitest::MakeImage(area, "Handle", {0, 0}, {40, 40}).GetNode());
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    script.Drag(uitest::ScreenAt({-500, -400}), uitest::ScreenAt({300, -400}), 4);
    loop.Step(6);
    // The slider spans x from -500 to 500 for values 0 to 10, and the drag covers 800 units in
    // four moves of 200: -300, -100, 100 and 300 give 2, 4, 6 and 8. The press at the left end
    // leaves the value at 0 and reports nothing.
    EXPECT_EQ(values, (std::vector<float>{2, 4, 6, 8}));
}
