/*
 * Checks how a ToggleGroup keeps its toggles exclusive, and which change notifications the
 * listeners get on the way. Three toggles share one group; taps, setters, activation and
 * destruction alter them, and each notification is logged as the toggle's index with + or -. No
 * toggle is on until the first layout pass, so most tests run that pass and clear the log before
 * they act.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/ui/UiTestUtil.h"

using namespace platform;

namespace {

class ToggleTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = uitest::MakeCanvas();
        groupNode = canvas->CreateChild("Tabs");
        group = groupNode->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            // The tabs are centred at x = -300, 0 and 300 and are 200 wide, so 100 units lie
            // between neighbours and a tap hits just one.
            auto& node = uitest::MakeImage(*groupNode, "Tab" + std::to_string(i),
                                           {-300.0f + 300.0f * static_cast<float>(i), 0}, {200, 100})
                             .GetNode();
            auto& check = uitest::MakeImage(node, "Check", {0, 0}, {50, 50});
            auto* t = node.AddComponent<Toggle>();
            t->SetGraphic(&check);
            t->SetGroup(group);
            const int index = i;
            // Capturing the index by value matters because the listener outlives the loop.
            t->onValueChanged.AddListener(
                [this, index](bool on) { changes.push_back(std::to_string(index) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    // Press and release at the same point, so the event system sees a click on tab i.
    void Tap(int i) {
        const Vector2 p = uitest::ScreenAt({-300.0f + 300.0f * static_cast<float>(i), 0});
        es.PointerDown(0, p);
        es.PointerUp(0, p);
    }
    std::vector<bool> States() const {
        std::vector<bool> s;
        for (auto* t : toggles) s.push_back(t->isOn());
        return s;
    }

    EventSystem es;
    NodePtr canvas, groupNode;
    ToggleGroup* group = nullptr;
    // Plain pointers in creation order. Destroying a node does not remove its entry, so States()
    // must not be used afterwards.
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
};

}  // namespace

TEST_F(ToggleTest, StartSwitchesTheFirstToggleOnWhenSwitchOffIsForbidden) {
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    // The pass runs the group's start step, which turns on the first toggle because switching off
    // is not allowed.
    UiSystem::RunLayoutPass();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(changes, (std::vector<std::string>{"0+"}));
}

TEST_F(ToggleTest, TappingAnotherToggleSwitchesTheOthersOff) {
    UiSystem::RunLayoutPass();
    changes.clear();
    Tap(2);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The old toggle reports off before the tapped one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

TEST_F(ToggleTest, TheLastToggleOnStaysOnUnlessSwitchOffIsAllowed) {
    UiSystem::RunLayoutPass();
    changes.clear();
    Tap(0);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    // The listener gets a single call, and no "0-" comes before it.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+"}));  // set back on, and told so

    group->allowSwitchOff = true;
    changes.clear();
    Tap(0);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(changes, (std::vector<std::string>{"0-"}));
}

TEST_F(ToggleTest, SetWithoutNotifyAndSetAllTogglesOff) {
    UiSystem::RunLayoutPass();
    changes.clear();
    // Skipping the notification does not skip the exclusivity rule: toggle 0 goes off as well, and
    // silently.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(changes.empty());
    // Turns everything off although switching off is forbidden, and leaves that setting as it was.
    group->SetAllTogglesOff();
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(changes, (std::vector<std::string>{"1-"}));
    EXPECT_FALSE(group->allowSwitchOff);
}

TEST_F(ToggleTest, TheCheckMarkFadesWithTheValue) {
    UiSystem::RunLayoutPass();
    // Finishes the fade begun by the layout pass, so the alphas start at exactly 1 and 0.
    Graphic::StepCrossFades(1, 1);
    auto* check0 = toggles[0]->graphic();
    auto* check1 = toggles[1]->graphic();
    EXPECT_EQ(check0->canvasRendererColor().a, 1.0f);
    EXPECT_EQ(check1->canvasRendererColor().a, 0.0f);
    Tap(1);
    EXPECT_TRUE(check1->IsCrossFading());
    // Half of a 0.1 s fade, so the alpha is halfway between 0 and 1.
    Graphic::StepCrossFades(0.05f, 0.05f);
    EXPECT_NEAR(check1->canvasRendererColor().a, 0.5f, 1e-4f);
    // The total is now 0.11 s, past the end, and the alpha must stop at exactly 1.
    Graphic::StepCrossFades(0.06f, 0.06f);
    EXPECT_EQ(check1->canvasRendererColor().a, 1.0f);
    EXPECT_EQ(check0->canvasRendererColor().a, 0.0f);
}

TEST_F(ToggleTest, NotifyingAStrangerFailsWithItsNames) {
    auto stranger = canvas->CreateChild("Stranger");
    auto* t = stranger->AddComponent<Toggle>();
    try {
        // This toggle never joined a group, and the message has to name both the toggle's node and
        // the group's node.
        group->NotifyToggleOn(*t);
        FAIL() << "expected a throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Toggle Stranger is not part of ToggleGroup Tabs");
    }
}

TEST_F(ToggleTest, DisabledTogglesLeaveTheGroupAndDestroyedOnesRevalidateIt) {
    UiSystem::RunLayoutPass();
    // Deactivating the node takes its toggle out of the group; activating it again adds the toggle
    // at the end of the list.
    toggles[1]->GetNode().SetActive(false);
    EXPECT_EQ(group->Toggles().size(), 2u);
    toggles[1]->GetNode().SetActive(true);
    EXPECT_EQ(group->Toggles().size(), 3u);

    // Destroying the toggle that is on leaves none on; the group puts the first registered one on
    // (Tab1 rejoined last, so Tab2 comes first now).
    toggles[0]->GetNode().DestroyImmediate();
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
}

TEST_F(ToggleTest, JoiningAGroupWhileOnSwitchesTheOthersOff) {
    UiSystem::RunLayoutPass();
    auto& node = uitest::MakeImage(*groupNode, "Late", {0, 300}, {100, 100}).GetNode();
    auto* late = node.AddComponent<Toggle>();
    // The toggle is switched on before it has a group, so toggle 0 and this one are both on when
    // it joins, and the newcomer wins.
    late->SetIsOn(true);
    late->SetGroup(group);
    // States() covers just the three fixture toggles, so the late one is checked separately.
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(late->isOn());
}
