#include <gtest/gtest.h>

#include "platform/core/MainLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/ui/UiTestUtil.h"

using namespace platform;

namespace {

class SelectableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::ResetForTests();
        canvas = uitest::MakeCanvas();
        image = &uitest::MakeImage(*canvas, "Button", {0, 0}, {200, 100});
        button = image->GetNode().AddComponent<Button>();
        button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
        button->colors.selectedColor = Color::white();
        button->colors.disabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
        button->colors.fadeDuration = 0.1f;
    }
    EventSystem& Events() { return ui.GetEventSystem(); }

    HeadlessLoop loop{0.05};
    UiSystem ui{loop.Loop()};
    NodePtr canvas;
    Image* image = nullptr;
    Button* button = nullptr;
};

}  // namespace

TEST_F(SelectableTest, TheTargetGraphicIsTheGraphicOnTheNode) {
    EXPECT_EQ(button->targetGraphic(), image);
    EXPECT_EQ(button->image(), image);
}

TEST_F(SelectableTest, PressingTintsOverTheFadeOnRealTime) {
    Time::SetTimeScale(0.00001);  // a paused game: the tint still runs on real time
    Events().PointerDown(0, uitest::ScreenAt({0, 0}));
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    EXPECT_EQ(image->canvasRendererColor(), Color::white());
    loop.Step();  // 0.05 s: half way
    EXPECT_NEAR(image->canvasRendererColor().r, 0.75f, 1e-4f);
    loop.Step(2);
    EXPECT_EQ(image->canvasRendererColor(), Color(0.5f, 0.5f, 0.5f, 1));
    Events().PointerUp(0, uitest::ScreenAt({0, 0}));
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);
    loop.Step(3);
    EXPECT_EQ(image->canvasRendererColor(), Color::white());
    Time::SetTimeScale(1);
}

TEST_F(SelectableTest, AGroupThatForbidsInteractionShowsTheDisabledTintAtTheNextLayoutPass) {
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    loop.Step(4);
    EXPECT_EQ(image->canvasRendererColor(), Color(0.2f, 0.2f, 0.2f, 0.5f));
    group->interactable = true;
    loop.Step(4);
    EXPECT_EQ(image->canvasRendererColor(), Color::white());
}

TEST_F(SelectableTest, TheColourMultiplierScalesTheTint) {
    button->colors.colorMultiplier = 2;
    button->colors.normalColor = Color(0.25f, 0.25f, 0.25f, 0.5f);
    button->SetInteractable(false);
    button->SetInteractable(true);
    loop.Step(3);
    EXPECT_EQ(image->canvasRendererColor(), Color(0.5f, 0.5f, 0.5f, 1));
}
