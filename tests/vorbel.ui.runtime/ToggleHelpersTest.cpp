/*
 * Checks the toggle helper components on a headless canvas: what they show, what they publish and
 * when. Each test builds toggles with MakeToggle, wires the helper's public weak references by
 * hand and only then steps the loop, because Start runs in that first frame and takes up the
 * toggles' state. After that, state changes come from SetState or from Tap, which steps the loop
 * until the release is through, so expectations can follow it directly. Subscriptions made before
 * the first step therefore also record the starting values, and the expected lists include them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/vorbel.ui.runtime/WidgetTestSupport.h"
#include "vorbel.ui.runtime/Toggle/ToggleArray.h"
#include "vorbel.ui.runtime/Toggle/ToggleBindings.h"
#include "vorbel.ui.runtime/Toggle/ToggleSwitchType.h"
#include "vorbel.ui.runtime/Toggle/ToggleTwoButtonType.h"

using namespace platform;
using namespace VorbelGames::UI;

namespace {

const Color SELECT{1, 0.8f, 0, 1};
const Color DESELECT{0.4f, 0.4f, 0.4f, 1};

class ToggleHelpersTest : public ::testing::Test, public widget_test::WidgetFixture {
protected:
    // The image on the node gives Tap something to hit. The label sits on a child, so its colour
    // can be checked apart from the image's.
    std::pair<Toggle*, Text*> MakeToggle(const std::string& name, float x) {
        auto& node = uitest::MakeImage(*canvas, name, {x, 0}, {200, 100}).GetNode();
        auto* label = node.CreateChild("Label")->AddComponent<Text>();
        return {node.AddComponent<Toggle>(), label};
    }
};

}  // namespace

TEST_F(ToggleHelpersTest, ToggleArrayColoursLabelsAndPublishesDistinctChanges) {
    auto* array = canvas->AddComponent<ToggleArray>();
    array->_selectTextColor = SELECT;
    array->_deselectTextColor = DESELECT;
    std::vector<Toggle*> toggles;
    std::vector<Text*> labels;
    for (int i = 0; i < 3; ++i) {
        // The toggles land at x = -250, 0 and 250. Each is 200 wide, which leaves gaps of 50, so a
        // tap reaches just one of them.
        auto [t, l] = MakeToggle("T" + std::to_string(i), static_cast<float>(i) * 250.0f - 250.0f);
        toggles.push_back(t);
        labels.push_back(l);
        array->_toggleArr.push_back(WeakOf(t));
        array->_toggleTextArr.push_back(WeakOf(l));
    }
    // One toggle is on before Start, so that the first frame has to show and publish both values.
    toggles[0]->SetIsOnWithoutNotify(true);
    std::vector<std::pair<bool, int>> first, second;
    array->SetSubscribeEventAsIndex([&](bool on, int i) { first.emplace_back(on, i); });
    loop.Step();  // Start: every label coloured by its toggle, every value published
    EXPECT_EQ(first, (std::vector<std::pair<bool, int>>{{true, 0}, {false, 1}, {false, 2}}));
    EXPECT_EQ(labels[0]->color, SELECT);
    EXPECT_EQ(labels[1]->color, DESELECT);

    first.clear();
    // The selection moves from 0 to 1. Toggle 2 was off and stays off, so it publishes nothing:
    // three toggles, two events, in index order.
    array->SetState(1);
    EXPECT_EQ(std::vector<bool>({toggles[0]->isOn(), toggles[1]->isOn(), toggles[2]->isOn()}),
              (std::vector<bool>{false, true, false}));
    EXPECT_EQ(labels[0]->color, DESELECT);
    EXPECT_EQ(labels[1]->color, SELECT);
    EXPECT_EQ(labels[2]->color, DESELECT);
    EXPECT_EQ(first, (std::vector<std::pair<bool, int>>{{false, 0}, {true, 1}}));

    // A new subscription replaces the old one; a tap goes through the real input path.
    array->SetSubscribeEvent([&](bool on) { second.emplace_back(on, -1); });
    first.clear();
    Tap(toggles[2]->GetNode());
    EXPECT_TRUE(first.empty());
    // No group exists yet, so the tap switches toggle 2 on and leaves toggle 1 on as well. A
    // switch-off of toggle 1 would have added a second event here.
    EXPECT_EQ(second, (std::vector<std::pair<bool, int>>{{true, -1}}));
    EXPECT_EQ(labels[2]->color, SELECT);

    // A group refusing a switch-off repeats "on": that is no change.
    auto* group = canvas->AddComponent<ToggleGroup>();
    for (auto* t : toggles) t->SetGroup(group);
    loop.Step();
    // Toggles 1 and 2 were both on when they joined the group. Whatever joining published is
    // dropped here, so that the check below sees the tap alone.
    second.clear();
    // The group is asked which toggle is on, so the test doesn't depend on which of the two it
    // kept.
    Toggle* on = group->GetFirstActiveToggle();
    ASSERT_NE(on, nullptr);
    Tap(on->GetNode());
    EXPECT_TRUE(on->isOn());
    EXPECT_TRUE(second.empty());

    // Two texts for three labels: the label without a text is emptied rather than left with its
    // old content.
    array->SetContentText({"Daily", "Weekly"});
    EXPECT_EQ(labels[1]->text, "Weekly");
    EXPECT_EQ(labels[2]->text, "");
    // Valid indexes are 0 to 2; 3 is the first one past the end.
    EXPECT_THROW(array->StateObservable(3), std::out_of_range);
}

TEST_F(ToggleHelpersTest, ToggleSwitchTypeShowsOnePairAndPublishesUntilDestroyed) {
    auto [toggle, title] = MakeToggle("Switch", 0);
    Node& node = toggle->GetNode();
    auto* onImage = node.CreateChild("OnImage")->AddComponent<Image>();
    auto* offImage = node.CreateChild("OffImage")->AddComponent<Image>();
    auto* onLabel = node.CreateChild("OnLabel")->AddComponent<Text>();
    auto* offLabel = node.CreateChild("OffLabel")->AddComponent<Text>();
    auto* sw = node.AddComponent<ToggleSwitchType>();
    sw->_toggle = WeakOf(toggle);
    sw->_titleLabel = WeakOf(title);
    sw->_onImage = WeakOf(onImage);
    sw->_offImage = WeakOf(offImage);
    sw->_onLabel = WeakOf(onLabel);
    sw->_offLabel = WeakOf(offLabel);
    std::vector<bool> values;
    bool completed = false;
    auto sub = sw->ToggleStateObservable().Subscribe([&](const bool& v) { values.push_back(v); },
                                                     [&] { completed = true; });
    loop.Step();
    // Reads the on image, on label, off image and off label in that order, so {false, false, true,
    // true} is the off look. The components' enabled flags are compared, not the active state of
    // their nodes.
    auto shown = [&] {
        return std::vector<bool>{onImage->enabled(), onLabel->enabled(), offImage->enabled(),
                                 offLabel->enabled()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true}));
    // The toggle's target graphic has to follow the visible image, so it changes with each switch.
    EXPECT_EQ(toggle->targetGraphic(), offImage);
    Tap(node);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(toggle->targetGraphic(), onImage);
    sw->SetState(false);
    EXPECT_FALSE(toggle->isOn());
    sw->SetState(false);  // already off: shown and published again
    // In order: false from Start, true from the tap, false from the first SetState and false again
    // from the repeated one.
    EXPECT_EQ(values, (std::vector<bool>{false, true, false, false}));
    // This destroys the toggle and the helper along with the node, so only the local flag may be
    // read afterwards.
    node.DestroyImmediate();
    EXPECT_TRUE(completed);
}

TEST_F(ToggleHelpersTest, ToggleTwoButtonTypePicksOneSide) {
    auto [left, leftLabel] = MakeToggle("Left", -150);
    auto [right, rightLabel] = MakeToggle("Right", 150);
    auto* two = canvas->AddComponent<ToggleTwoButtonType>();
    two->_leftToggle = WeakOf(left);
    two->_leftToggleLabel = WeakOf(leftLabel);
    two->_rightToggle = WeakOf(right);
    two->_rightToggleLabel = WeakOf(rightLabel);
    two->_selectTextColor = SELECT;
    two->_deselectTextColor = DESELECT;
    std::vector<std::string> events;
    auto l =
        two->LeftToggleStateObservable().Subscribe([&](const bool& v) { events.push_back(v ? "L1" : "L0"); });
    auto r = two->RightToggleStateObservable().Subscribe(
        [&](const bool& v) { events.push_back(v ? "R1" : "R0"); });
    loop.Step();
    two->SetState(ToggleTwoButtonType::ToggleSide::right);
    EXPECT_FALSE(left->isOn());
    EXPECT_TRUE(right->isOn());
    EXPECT_EQ(leftLabel->color, DESELECT);
    EXPECT_EQ(rightLabel->color, SELECT);
    two->SetState(ToggleTwoButtonType::ToggleSide::left);
    EXPECT_EQ(leftLabel->color, SELECT);
    // Start publishes L0 and R0. Choosing right adds only R1, because left was already off;
    // choosing left then adds L1 before R0.
    EXPECT_EQ(events, (std::vector<std::string>{"L0", "R0", "R1", "L1", "R0"}));
}

TEST_F(ToggleHelpersTest, BindingsApplyAtStartAndOnEveryChange) {
    auto [toggle, label] = MakeToggle("Sound", 0);
    Node& node = toggle->GetNode();
    auto onMark = node.CreateChild("OnMark");
    auto offMark = node.CreateChild("OffMark");
    auto* objects = node.AddComponent<ToggleActiveObjects>();
    objects->activeObjAtIsOn = {onMark};
    objects->activeObjAtIsOff = {offMark};
    auto* labelColour = node.AddComponent<ToggleConvertLabelColor>();
    labelColour->targetGraphic = WeakOf<Graphic>(label);
    labelColour->isOnColor = SELECT;
    labelColour->isOffColor = DESELECT;
    auto& badge = uitest::MakeImage(*canvas, "Badge", {0, 300}, {50, 50});
    // This component sits on a node of its own and reaches the toggle through targetToggle, unlike
    // the helpers added to the toggle's node.
    auto* byValue = badge.GetNode().AddComponent<ChangeColorByToggleValue>();
    byValue->targetToggle = WeakOf(toggle);
    byValue->isOnColor = SELECT;
    byValue->isOffColor = DESELECT;
    auto* groupColour = canvas->AddComponent<ToggleGroupConvertLabelColor>();
    groupColour->toggle = {WeakOf(toggle)};
    // Green and red are used by no other binding here, so either colour on the toggle's own image
    // must come from this component.
    groupColour->onColor = Color{0, 1, 0, 1};
    groupColour->offColor = Color{1, 0, 0, 1};
    // The image that MakeToggle put on the toggle's node, not the label's graphic.
    Image* own = node.GetComponent<Image>();
    loop.Step();
    EXPECT_FALSE(onMark->activeSelf());
    EXPECT_TRUE(offMark->activeSelf());
    EXPECT_EQ(label->color, DESELECT);
    EXPECT_EQ(badge.color, DESELECT);
    EXPECT_EQ(own->color, Color::white());  // that one follows changes only
    Tap(node);
    EXPECT_TRUE(onMark->activeSelf());
    EXPECT_FALSE(offMark->activeSelf());
    EXPECT_EQ(label->color, SELECT);
    EXPECT_EQ(badge.color, SELECT);
    EXPECT_EQ(own->color, (Color{0, 1, 0, 1}));
    // Sets the marks directly, without a tap or a change of the toggle's value by the test.
    objects->ManuallyActive(false);
    EXPECT_FALSE(onMark->activeSelf());
}
