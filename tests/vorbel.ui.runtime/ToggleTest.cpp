#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Utility/Util.h"
#include "tests/vorbel.ui.runtime/WidgetTestSupport.h"
#include "vorbel.ui.runtime/Toggle/VXToggle.h"

using namespace platform;
using VorbelGames::UI::VXToggle;
using VorbelGames::UI::VXToggleGroup;
using VorbelGames::Utility::Util;

namespace {

struct Tab {
    VXToggle* toggle;
    CanvasGroup* on;
    CanvasGroup* off;
};

class VXToggleTest : public ::testing::Test, public widget_test::WidgetFixture {
protected:
    void SetUp() override {
        auto tabs = canvas->CreateChild("Tabs");
        group = tabs->AddComponent<VXToggleGroup>();
        for (int i = 0; i < 3; ++i)
            tab.push_back(MakeTab(*tabs, std::string(1, static_cast<char>('A' + i)), i));
    }
    void TearDown() override { Util::ResumeTime(); }

    Tab MakeTab(Node& parent, const std::string& name, int i) {
        auto& node =
            uitest::MakeImage(parent, name, {static_cast<float>(i - 1) * 300.0f, 0}, {250, 100}).GetNode();
        auto* on = node.CreateChild("On")->AddComponent<CanvasGroup>();
        auto* off = node.CreateChild("Off")->AddComponent<CanvasGroup>();
        auto* t = node.AddComponent<VXToggle>();
        t->onGroup = WeakOf(on);
        t->offGroup = WeakOf(off);
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [this, name](bool v) { events.push_back(name + (v ? ":on" : ":off")); });
        return {t, on, off};
    }
    std::vector<bool> Values() const {
        std::vector<bool> v;
        for (const Tab& t : tab) v.push_back(t.toggle->isOn());
        return v;
    }

    VXToggleGroup* group = nullptr;
    std::vector<Tab> tab;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(VXToggleTest, TheGroupStartsWithOneOnAndATapMovesIt) {
    loop.Step();  // Start: a group that forbids switching off turns its first toggle on
    EXPECT_EQ(Values(), (std::vector<bool>{true, false, false}));
    events.clear();
    Tap(tab[1].toggle->GetNode());
    EXPECT_EQ(Values(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(events, (std::vector<std::string>{"A:off", "B:on"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), tab[1].toggle);

    // Tapping the only toggle that is on cannot switch it off; the group is told and it stays on.
    events.clear();
    Tap(tab[1].toggle->GetNode());
    EXPECT_EQ(Values(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(events, (std::vector<std::string>{"B:on"}));

    group->SetAllowSwitchOff(true);
    Tap(tab[1].toggle->GetNode());
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(group->GetFirstActiveToggle(), nullptr);
}

TEST_F(VXToggleTest, ThePredicateVetoesTheUserButNotTheCode) {
    loop.Step();
    int asked = 0;
    tab[2].toggle->onPredicateToggle = [&] {
        ++asked;
        return false;
    };
    Tap(tab[2].toggle->GetNode());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Values(), (std::vector<bool>{true, false, false}));
    tab[2].toggle->SetIsOn(true);
    EXPECT_EQ(Values(), (std::vector<bool>{false, false, true}));
    tab[2].toggle->onPredicateToggle = [] { return true; };
    Tap(tab[0].toggle->GetNode());
    EXPECT_EQ(Values(), (std::vector<bool>{true, false, false}));
}

TEST_F(VXToggleTest, AStrangerCannotBeNotified) {
    auto& node = uitest::MakeImage(*canvas, "Stranger", {0, 400}, {100, 100}).GetNode();
    auto* stranger = node.AddComponent<VXToggle>();
    try {
        group->NotifyToggleOn(*stranger);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Toggle Stranger is not part of ToggleGroup Tabs");
    }
}

TEST_F(VXToggleTest, TheOnLookFadesInOnGameTimeAndEverythingElseIsAtOnce) {
    loop.Step();
    EXPECT_EQ(tab[0].on->alpha, 1);
    EXPECT_EQ(tab[1].on->alpha, 0);
    EXPECT_EQ(tab[1].off->alpha, 1);
    script.TapNode(tab[1].toggle->GetNode());
    loop.Step(2);  // down, then up and the click
    // Going off: the on group is 0 from the first frame of its fade, the off group shows at once.
    EXPECT_EQ(tab[0].on->alpha, 0);
    EXPECT_EQ(tab[0].off->alpha, 1);
    EXPECT_EQ(tab[1].off->alpha, 0);
    // Going on: end × elapsed / 0.1 s, one step now and one per frame.
    std::vector<float> seen{tab[1].on->alpha};
    for (int i = 0; i < 6; ++i) {
        loop.Step();
        seen.push_back(tab[1].on->alpha);
    }
    const float step = 1.0f / 60.0f / 0.1f;
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(seen[static_cast<size_t>(i)], step * static_cast<float>(i + 1), 1e-4f);
    EXPECT_EQ(seen[5], 1);
    EXPECT_FALSE(tab[1].toggle->IsFading());

    // Paused game time holds the fade; a toggle without transition shows its look at once.
    Util::PauseTime();
    loop.Step();
    tab[2].toggle->SetIsOn(true);
    loop.Step(30);
    EXPECT_LT(tab[2].on->alpha, 0.01f);
    EXPECT_TRUE(tab[2].toggle->IsFading());
    tab[0].toggle->toggleTransition = VXToggle::ToggleTransition::None;
    tab[0].toggle->SetIsOn(true);
    EXPECT_EQ(tab[0].on->alpha, 1);
    EXPECT_EQ(tab[2].on->alpha, 0);
}

TEST_F(VXToggleTest, TheGroupRepairsItsStateWhenTogglesComeAndGo) {
    tab[1].toggle->SetIsOnWithoutNotify(true);
    tab[2].toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(Values(), (std::vector<bool>{false, false, true}));  // each switch-on turned the others off
    group->SetAllowSwitchOff(true);
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_TRUE(group->allowSwitchOff());
    group->SetAllowSwitchOff(false);
    loop.Step();  // Start
    EXPECT_EQ(Values(), (std::vector<bool>{true, false, false}));

    // The toggle that is on goes away: the group switches its first remaining toggle on.
    tab[1].toggle->SetIsOn(true);
    tab[1].toggle->GetNode().DestroyImmediate();
    EXPECT_TRUE(tab[0].toggle->isOn());
    EXPECT_EQ(group->Toggles().size(), 2u);

    // An animation that wrote the on look decides the value.
    tab[2].on->alpha = 1;
    tab[2].toggle->OnDidApplyAnimationProperties();
    EXPECT_TRUE(tab[2].toggle->isOn());
    EXPECT_FALSE(tab[0].toggle->isOn());
}
