/*
 * Drives VXButton and FreezeButton with scripted taps and checks, frame by frame, when a click
 * fires, how the node scales and how long further presses are ignored. The fixture supplies the
 * node, and each test adds its button through Make, whose listener stores the frame number of each
 * click, so the expectations cover timing as well as counts. Frames last 1/60 s, so 0.1 s of
 * animation takes six frames and the half-second cooldown thirty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Utility/Util.h"
#include "platform/ui/Text.h"
#include "tests/vorbel.ui.runtime/WidgetTestSupport.h"
#include "vorbel.ui.runtime/Button/FreezeButton.h"
#include "vorbel.ui.runtime/Button/VXButton.h"

using namespace platform;
using VorbelGames::UI::FreezeButton;
using VorbelGames::UI::VXButton;
using VorbelGames::Utility::Util;

namespace {

class ButtonTest : public ::testing::Test, public widget_test::WidgetFixture {
protected:
    void SetUp() override {
        node = &uitest::MakeImage(*canvas, "Button_Ok", {0, -200}, {300, 120}).GetNode();
    }
    // An ASSERT that fails between PauseTime and ResumeTime leaves the test at once, so time is
    // also resumed here; otherwise the next test could start paused.
    void TearDown() override { Util::ResumeTime(); }

    // Tests can change the node before calling this, for instance its scale or its children. The
    // listener writes through the fixture, so clearing clickFrames is enough to start a new
    // recording.
    template <typename B>
    B* Make() {
        auto* b = node->AddComponent<B>();
        b->onClick.AddListener([this] { clickFrames.push_back(Time::frameCount()); });
        return b;
    }
    float ScaleX() const { return node->Transform().localScale.x; }

    Node* node = nullptr;
    std::vector<long> clickFrames;
};

}  // namespace

TEST_F(ButtonTest, APressScalesTheButtonUpAndTheReleaseSpringsItBack) {
    auto* button = Make<VXButton>();
    script.TapNode(*node, 0, /*holdFrames*/ 10);
    loop.Step();  // down: the 0.1 s scale tween starts
    EXPECT_GT(ScaleX(), 1.0f);
    EXPECT_LT(ScaleX(), 1.2f);
    EXPECT_TRUE(button->IsButtonDown());
    // Frame 6 is the sixth frame of the press, so the tween has reached 1.2 while the pointer is
    // still down; the release comes on frame 11.
    loop.Step(5);
    EXPECT_EQ(node->Transform().localScale, (Vector3{1.2f, 1.2f, 1}));
    loop.Step(5);  // released: back from the pressed scale over 0.1 s, and the click
    EXPECT_EQ(clickFrames, (std::vector<long>{11}));
    EXPECT_LT(ScaleX(), 1.2f);
    // Frames 11 to 16 are again six frames, which completes the way back.
    loop.Step(5);
    EXPECT_EQ(node->Transform().localScale, (Vector3{1, 1, 1}));
    EXPECT_FALSE(button->IsButtonDown());
}

TEST_F(ButtonTest, TheCooldownIgnoresRepeatedPressesAndRunsOnRealTime) {
    // firstClickFrame counts from the start of the tap: Click fires on the release, frame 2, and
    // Down on the press, frame 1.
    struct Case {
        VXButton::CooldownPoint point;
        long firstClickFrame;
    };
    for (const Case c : {Case{VXButton::CooldownPoint::Click, 2}, Case{VXButton::CooldownPoint::Down, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.point));
        // Both cases share one node. The previous button has to go, or it would answer the same
        // taps and write to clickFrames too.
        if (auto* old = node->GetComponent<Button>()) node->DestroyComponent(*old);
        clickFrames.clear();
        auto* button = Make<VXButton>();
        button->cooldownPoint = c.point;
        const long start = Time::frameCount();
        Tap(*node);
        ASSERT_EQ(clickFrames, (std::vector<long>{start + c.firstClickFrame}));
        EXPECT_TRUE(button->IsCoolingDown());
        loop.Step(12);
        Tap(*node);  // a quarter second after the click
        EXPECT_EQ(clickFrames.size(), 1u);
        // Game time all but stops; the cooldown still ends half a second of real time after the click.
        Util::PauseTime();
        const double clickedAt = static_cast<double>(clickFrames[0]) / 60.0;
        // The limit of 60 frames is one second, so a cooldown that followed the paused game time
        // would run into it and fail here.
        ASSERT_TRUE(loop.RunUntil([&] { return !button->IsCoolingDown(); }, 60));
        // The end is noticed on a frame boundary, hence the tolerance of one frame; 1e-9 absorbs
        // floating-point rounding.
        EXPECT_NEAR(Now() - clickedAt, 0.5, 1.0 / 60.0 + 1e-9);
        Tap(*node);
        EXPECT_EQ(clickFrames.size(), 2u);
        Util::ResumeTime();
        // Forty frames are about 0.67 s, enough for the cooldown of the last click to run out.
        loop.Step(40);
    }
}

TEST_F(ButtonTest, WithTheUpPointTheClickWaitsForTheReleaseAnimation) {
    auto* button = Make<VXButton>();
    button->cooldownPoint = VXButton::CooldownPoint::Up;
    Tap(*node);  // down on frame 1, up on frame 2
    EXPECT_TRUE(clickFrames.empty());
    // The release frame counts as the first of six, so the scale is back on frame 7 and the click
    // comes with it.
    loop.Step(5);
    EXPECT_EQ(clickFrames, (std::vector<long>{7}));  // 0.1 s after the release
    EXPECT_EQ(ScaleX(), 1.0f);
    EXPECT_FALSE(button->IsCoolingDown());  // this path sets no cooldown
    Tap(*node);
    loop.Step(5);
    EXPECT_EQ(clickFrames.size(), 2u);

    // Without scaling the release itself clicks, and the cooldown applies.
    button->scaleEnable = false;
    Tap(*node);
    EXPECT_EQ(clickFrames.size(), 3u);
    EXPECT_TRUE(button->IsCoolingDown());
}

TEST_F(ButtonTest, AButtonThatClickedOnPressStillLooksReleased) {
    auto* button = Make<VXButton>();
    button->cooldownPoint = VXButton::CooldownPoint::Down;
    // Down on frame 1 and up on frame 4, well inside the cooldown that the click on press started.
    script.TapNode(*node, 0, 3);
    loop.Step();
    EXPECT_EQ(clickFrames, (std::vector<long>{1}));
    loop.Step(3);  // released while cooling down: no click, but the press ends
    EXPECT_FALSE(button->IsButtonDown());
    EXPECT_NE(button->currentSelectionState(), SelectionState::Pressed);
    loop.Step(6);
    EXPECT_EQ(ScaleX(), 1.0f);
    EXPECT_EQ(clickFrames.size(), 1u);
}

TEST_F(ButtonTest, DisablingClearsTheCooldownAndEnablingRestoresTheScale) {
    // The scale is set before Make because the button takes its original scale when it is added,
    // as the next assertion shows without a frame in between.
    node->Transform().localScale = {0.8f, 0.8f, 1};
    auto* button = Make<VXButton>();
    ASSERT_EQ(button->OriginalScale(), (Vector3{0.8f, 0.8f, 1}));
    Tap(*node);
    ASSERT_TRUE(button->IsCoolingDown());
    // This press is held for 20 frames and the node goes inactive after two of them. The 30 frames
    // that follow let the scripted release pass while the button is off.
    script.TapNode(*node, 0, 20);
    loop.Step(2);
    node->SetActive(false);
    EXPECT_FALSE(button->IsCoolingDown());
    loop.Step(30);
    node->SetActive(true);
    EXPECT_EQ(node->Transform().localScale, (Vector3{0.8f, 0.8f, 1}));
    Tap(*node);
    EXPECT_EQ(clickFrames.size(), 2u);
}

TEST_F(ButtonTest, SubmitAndDisabledButtonsFollowTheSameRules) {
    auto* button = Make<VXButton>();
    ui.GetEventSystem().SetSelectedGameObject(node);
    // No frame passes between the two submits, so the cooldown from the first one swallows the
    // second.
    ui.GetEventSystem().Submit();
    ui.GetEventSystem().Submit();
    EXPECT_EQ(clickFrames.size(), 1u);
    EXPECT_TRUE(button->IsCoolingDown());
    // 31 frames outlast the cooldown, so the missing click below is due to the button not being
    // interactable.
    loop.Step(31);
    button->SetInteractable(false);
    Tap(*node, 8);
    EXPECT_EQ(clickFrames.size(), 1u);
    EXPECT_EQ(ScaleX(), 1.0f);
}

TEST_F(ButtonTest, FreezeButtonFreezesWithoutScalingByDefault) {
    auto* button = Make<FreezeButton>();
    script.TapNode(*node, 0, 8);
    // Down on frame 1, up on frame 9: the click comes on the last frame stepped here, and the
    // freeze with it.
    loop.Step(9);
    EXPECT_EQ(ScaleX(), 1.0f);
    EXPECT_EQ(clickFrames.size(), 1u);
    EXPECT_TRUE(button->IsFrozen());
    Tap(*node);
    EXPECT_EQ(clickFrames.size(), 1u);
    loop.Step(30);
    Tap(*node);
    EXPECT_EQ(clickFrames.size(), 2u);
}

TEST_F(ButtonTest, FreezeButtonTintsEveryGraphicUnderItsTarget) {
    auto* icon = node->CreateChild("Icon")->AddComponent<Image>();
    auto* caption = node->CreateChild("Caption")->AddComponent<Text>();
    auto* button = Make<FreezeButton>();
    const Color pressed = button->colors.pressedColor;
    script.TapNode(*node, 0, 10);
    loop.Step(8);  // held; the 0.1 s cross-fade is through
    for (const Graphic* g : {static_cast<Graphic*>(node->GetComponent<Image>()), static_cast<Graphic*>(icon),
                             static_cast<Graphic*>(caption)})
        EXPECT_EQ(g->canvasRendererColor(), pressed) << g->GetNode().Name();
    // The release falls on frame 11, so by frame 18 the 0.1 s fade back has ended as well.
    loop.Step(10);
    // Released and selected: the normal colour, on every graphic.
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);
    EXPECT_EQ(icon->canvasRendererColor(), Color::white());
    EXPECT_EQ(node->GetComponent<Image>()->canvasRendererColor(), Color::white());
}
