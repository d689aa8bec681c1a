/*
 * Checks how a Button's selection state turns into a tint on its image, and how CanvasGroup
 * settings above it feed into that state. Pointer events, SetInteractable or group changes alter
 * the state; stepping the headless loop then runs the layout pass and advances the colour fade.
 * The state can be read straight after a change, but the tint needs loop steps to catch up. With
 * 0.05 s per step and a 0.1 s fade, a tint takes two steps to finish.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/ui/UiTestUtil.h"

using namespace platform;

namespace {

class SelectableTest : public ::testing::Test {
protected:
    // Gives the pressed and disabled states tints that differ from white, so a wrong transition
    // shows up. The normal colour keeps its default, which the tests expect to be white.
    void SetUp() override {
        canvas = uitest::MakeCanvas();
        image = &uitest::MakeImage(*canvas, "Button", {0, 0}, {200, 100});
        button = image->GetNode().AddComponent<Button>();
        button->colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
        button->colors.selectedColor = Color::white();
        button->colors.disabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
        button->colors.fadeDuration = 0.1f;
    }
    EventSystem& Events() { return ui.GetEventSystem(); }

    // The loop is declared before the UI system because the latter is built from it. Members are
    // destroyed in reverse order, so the canvas reference goes first and the loop last.
    HeadlessLoop loop{0.05};
    UiSystem ui{loop.Loop()};
    NodePtr canvas;
    // Plain pointers to components on the canvas tree; they are valid just as long as the button's
    // node is.
    Image* image = nullptr;
    Button* button = nullptr;
};

}  // namespace

TEST_F(SelectableTest, TheTargetGraphicIsTheGraphicOnTheNode) {
    // SetUp never assigns a target graphic, so the button has to find the image on its own node.
    EXPECT_EQ(button->targetGraphic(), image);
    EXPECT_EQ(button->image(), image);
}

TEST_F(SelectableTest, PressingTintsOverTheFadeOnRealTime) {
    Time::SetTimeScale(0.00001);  // a paused game: the tint still runs on real time
    Events().PointerDown(0, uitest::ScreenAt({0, 0}));
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Pressed);
    // The state has already changed, but no time has passed, so the tint is still at the start of
    // the fade.
    EXPECT_EQ(image->canvasRendererColor(), Color::white());
    loop.Step();  // 0.05 s: half way
    EXPECT_NEAR(image->canvasRendererColor().r, 0.75f, 1e-4f);
    // This goes past the end of the fade; the colour must stop exactly on the target, not
    // overshoot.
    loop.Step(2);
    EXPECT_EQ(image->canvasRendererColor(), Color(0.5f, 0.5f, 0.5f, 1));
    Events().PointerUp(0, uitest::ScreenAt({0, 0}));
    // Pressing also selected the button, so releasing it leads to Selected and not to Normal.
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Selected);
    loop.Step(3);
    EXPECT_EQ(image->canvasRendererColor(), Color::white());
    // SetUp does not set the time scale, so the test puts it back itself.
    Time::SetTimeScale(1);
}

TEST_F(SelectableTest, AGroupThatForbidsInteractionShowsTheDisabledTintAtTheNextLayoutPass) {
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_EQ(button->currentSelectionState(), SelectionState::Disabled);
    // Four steps cover the layout pass that notices the change plus the two steps of the fade.
    loop.Step(4);
    EXPECT_EQ(image->canvasRendererColor(), Color(0.2f, 0.2f, 0.2f, 0.5f));
    group->interactable = true;
    loop.Step(4);
    EXPECT_EQ(image->canvasRendererColor(), Color::white());
}

TEST_F(SelectableTest, TheColourMultiplierScalesTheTint) {
    // All four channels are multiplied, alpha included: 0.25 × 2 = 0.5 and 0.5 × 2 = 1.
    button->colors.colorMultiplier = 2;
    button->colors.normalColor = Color(0.25f, 0.25f, 0.25f, 0.5f);
    // Going off and on again makes the button transition to its normal state with the colours just
    // written.
    button->SetInteractable(false);
    button->SetInteractable(true);
    loop.Step(3);
    EXPECT_EQ(image->canvasRendererColor(), Color(0.5f, 0.5f, 0.5f, 1));
}

// Canvas groups are plain fields and components: every way their say on interaction can change
// reaches the selectables below by the next layout pass.
TEST_F(SelectableTest, EveryChangeOfTheGroupsAboveReachesTheTint) {
    const Color disabled(0.2f, 0.2f, 0.2f, 0.5f);
    struct Case {
        const char* name;
        bool startsDisabled;  // the panel's group forbids interaction from the start
        // Receives the group on the panel, the panel itself and the button's node, which is a
        // child of the panel when this runs.
        std::function<void(CanvasGroup& panelGroup, Node& panel, Node& buttonNode)> change;
        bool endsDisabled;
    };
    const std::vector<Case> cases = {
        {"field written", false, [](CanvasGroup& g, Node&, Node&) { g.interactable = false; }, true},
        {"field copied from another group", false,
         [this](CanvasGroup& g, Node&, Node&) {
             auto other = canvas->CreateChild("Other");
             auto* h = other->AddComponent<CanvasGroup>();
             h->interactable = false;
             g.interactable = h->interactable;
         },
         true},
        {"second group added", false,
         [](CanvasGroup&, Node& panel, Node&) { panel.AddComponent<CanvasGroup>()->interactable = false; },
         true},
        {"own group ignores the parents", true,
         [](CanvasGroup&, Node&, Node& b) { b.AddComponent<CanvasGroup>()->ignoreParentGroups = true; },
         false},
        {"group disabled", true, [](CanvasGroup& g, Node&, Node&) { g.SetEnabled(false); }, false},
        {"group destroyed", true, [](CanvasGroup& g, Node& panel, Node&) { panel.DestroyComponent(g); },
         false},
        {"moved out of the group", true, [this](CanvasGroup&, Node&, Node& b) { b.SetParent(canvas.get()); },
         false},
        {"written twice in a frame", false,
         [](CanvasGroup& g, Node&, Node&) {
             // The last value equals the first, so the button must end up as if nothing had been
             // written.
             g.interactable = false;
             g.interactable = true;
         },
         false},
        // The move reaches the button through a node with nothing listening on it.
        {"a holder above it moved out of the group", true,
         [this](CanvasGroup&, Node& panel, Node& b) {
             auto holder = panel.CreateChild("Holder");
             b.SetParent(holder.get());
             holder->SetParent(canvas.get());
         },
         false},
    };
    // One button serves all the cases, so each round has to leave it directly under the canvas,
    // without a group of its own and back at the white tint.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto panel = canvas->CreateChild("Panel");
        auto* group = panel->AddComponent<CanvasGroup>();
        group->interactable = !c.startsDisabled;
        Node& buttonNode = image->GetNode();
        buttonNode.SetParent(panel.get());
        loop.Step(4);
        // Stops the test if the starting tint is wrong, since a later match could then come from a
        // change that never arrived.
        ASSERT_EQ(image->canvasRendererColor(), c.startsDisabled ? disabled : Color::white());
        c.change(*group, *panel, buttonNode);
        loop.Step(4);
        EXPECT_EQ(image->canvasRendererColor(), c.endsDisabled ? disabled : Color::white());
        EXPECT_EQ(button->currentSelectionState(),
                  c.endsDisabled ? SelectionState::Disabled : SelectionState::Normal);
        // The button must leave the panel before the panel is destroyed, or it would go with it
        // and leave the fixture's pointers dangling.
        buttonNode.SetParent(canvas.get());
        while (auto* own = buttonNode.GetComponent<CanvasGroup>()) buttonNode.DestroyComponent(*own);
        panel->DestroyImmediate();
        loop.Step(4);
    }
}
