/*
 * Runs the node tween shortcuts on a headless frame loop and compares the values they drive with
 * expected numbers. One table covers shortcuts that travel to an end value, another those that
 * swing out and return to their start. The remaining tests cover how tweens end early: with their
 * node, or by a kill aimed at a node or at one component. Time is advanced with loop.Step, so
 * frame counts stand for durations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/uitween/NodeTweens.h"

using namespace platform;

namespace {

class NodeTweensTest : public ::testing::Test {
public:  // the case table reads the fixture
    void SetUp() override {
        root = Node::Create("Root");
        node = root->CreateChild("Panel");
        // The panel carries both a group and an image, so fades of either can run on one node and
        // be told apart by their target.
        group = node->AddComponent<CanvasGroup>();
        image = node->AddComponent<Image>();
        label = node->CreateChild("Label")->AddComponent<Text>();
    }

    HeadlessLoop loop;  // 1/60 s frames
    UiSystem ui{loop.Loop()};
    NodePtr root;
    NodePtr node;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    Text* label = nullptr;
};

// Every shortcut, read back as a list of floats so one table covers them all.
struct ShortcutCase {
    std::string name;
    // Starts the tween and hands it back, so that the test can set its ease and later ask whether
    // it is still active.
    std::function<TweenerPtr(NodeTweensTest&)> start;
    // Reads the driven value and, for one-axis shortcuts, the other axis too, which has to stay
    // where it was.
    std::function<std::vector<float>(NodeTweensTest&)> read;
    // Needs as many entries as read returns, in the same order; it is compared exactly.
    std::vector<float> end;
};

}  // namespace

// Each row tweens for 0.5 s, which is 30 frames: 15 to the half-way check and 15 to the end. Half
// way allows a small tolerance, but the end does not, so a shortcut has to write its exact final
// value.
TEST_F(NodeTweensTest, EveryShortcutMovesItsValueAndLandsExactlyOnTheEnd) {
    auto& t = node->Transform();
    const std::vector<ShortcutCase> cases = {
        {"DOScale",
         [](auto& f) {
             return DOScale(*f.node, Vector3{2, 3, 1}, 0.5f);
         },
         [](auto& f) {
             auto s = f.node->Transform().localScale;
             return std::vector<float>{s.x, s.y, s.z};
         },
         {2, 3, 1}},
        {"DOScale uniform",
         [](auto& f) { return DOScale(*f.node, 0.5f, 0.5f); },
         [](auto& f) {
             // z is read to show that uniform scaling leaves it at 1.
             auto s = f.node->Transform().localScale;
             return std::vector<float>{s.x, s.y, s.z};
         },
         {0.5f, 0.5f, 1}},
        {"DOScaleX",
         [](auto& f) { return DOScaleX(*f.node, 4, 0.5f); },
         [](auto& f) {
             auto s = f.node->Transform().localScale;
             return std::vector<float>{s.x, s.y};
         },
         {4, 1}},
        {"DOScaleY",
         [](auto& f) { return DOScaleY(*f.node, 4, 0.5f); },
         [](auto& f) {
             auto s = f.node->Transform().localScale;
             return std::vector<float>{s.x, s.y};
         },
         {1, 4}},
        {"DOAnchorPos",
         [](auto& f) {
             return DOAnchorPos(*f.node, Vector2{30, -60}, 0.5f);
         },
         [](auto& f) {
             auto p = f.node->Transform().anchoredPosition;
             return std::vector<float>{p.x, p.y};
         },
         {30, -60}},
        {"DOAnchorPosX",
         [](auto& f) { return DOAnchorPosX(*f.node, 30, 0.5f); },
         [](auto& f) {
             // y is expected to keep the 5 it is given before each row.
             auto p = f.node->Transform().anchoredPosition;
             return std::vector<float>{p.x, p.y};
         },
         {30, 5}},
        {"DOAnchorPosY",
         [](auto& f) { return DOAnchorPosY(*f.node, 30, 0.5f); },
         [](auto& f) {
             auto p = f.node->Transform().anchoredPosition;
             return std::vector<float>{p.x, p.y};
         },
         {5, 30}},
        {"DOSizeDelta",
         [](auto& f) {
             return DOSizeDelta(*f.node, Vector2{300, 50}, 0.5f);
         },
         [](auto& f) {
             auto s = f.node->Transform().sizeDelta;
             return std::vector<float>{s.x, s.y};
         },
         {300, 50}},
        {"DOLocalMove",
         [](auto& f) {
             return DOLocalMove(*f.node, Vector3{-40, 80, 0}, 0.5f);
         },
         [](auto& f) {
             auto p = f.node->Transform().localPosition();
             return std::vector<float>{p.x, p.y};
         },
         {-40, 80}},
        {"DORotate",
         [](auto& f) {
             // The angle is reset to 0 before the row, so 45 degrees is expected half way.
             return DORotate(*f.node, Vector3{0, 0, 90}, 0.5f);
         },
         [](auto& f) { return std::vector<float>{f.node->Transform().localEulerAngles.z}; },
         {90}},
        {"DOFade group",
         [](auto& f) { return DOFade(*f.group, 0, 0.5f); },
         [](auto& f) { return std::vector<float>{f.group->alpha}; },
         {0}},
        {"DOFade image",
         [](auto& f) { return DOFade(*f.image, 0.25f, 0.5f); },
         [](auto& f) { return std::vector<float>{f.image->color.a}; },
         {0.25f}},
        {"DOFade text",
         [](auto& f) { return DOFade(*f.label, 0, 0.5f); },
         [](auto& f) { return std::vector<float>{f.label->color.a}; },
         {0}},
        {"DOColor",
         [](auto& f) {
             // From white, the half-way colour is 1, 0.5, 0.75, 1.
             return DOColor(*f.image, Color{1, 0, 0.5f, 1}, 0.5f);
         },
         [](auto& f) {
             auto c = f.image->color;
             return std::vector<float>{c.r, c.g, c.b, c.a};
         },
         {1, 0, 0.5f, 1}},
        {"DOFillAmount",
         [](auto& f) { return DOFillAmount(*f.image, 0.25f, 0.5f); },
         [](auto& f) { return std::vector<float>{f.image->fillAmount}; },
         {0.25f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one node, so the values they drive are put back first. Without this,
        // DOScaleX would find y at the 0.5 left by the uniform scale and miss its expected end of
        // 4, 1.
        t.localScale = {1, 1, 1};
        t.anchoredPosition = {5, 5};
        t.sizeDelta = {100, 100};
        t.localEulerAngles = {};
        group->alpha = 1;
        image->color = Color::white();
        image->fillAmount = 1;
        label->color = Color::white();
        // Has to be read after the reset and before the tween starts, because the half-way value
        // is worked out from it.
        const auto before = c.read(*this);
        // Half the time means half the distance only with a linear ease: DOScaleX goes from 1 to 4
        // and should stand at 2.5 after 15 frames.
        auto tween = c.start(*this)->SetEase(Ease::Linear);
        loop.Step(15);  // a quarter second: half way
        const auto half = c.read(*this);
        ASSERT_EQ(half.size(), c.end.size());
        for (size_t i = 0; i < half.size(); ++i)
            EXPECT_NEAR(half[i], (before[i] + c.end[i]) / 2, 1e-3f) << "component " << i;
        loop.Step(15);
        EXPECT_EQ(c.read(*this), c.end);
        EXPECT_FALSE(tween->IsActive());
    }
}

TEST_F(NodeTweensTest, PunchesAndShakesMoveAndComeBackExactly) {
    auto& t = node->Transform();
    // A start away from zero, so that a value that merely falls back to the origin does not pass
    // for one that came back.
    t.anchoredPosition = {10, 20};
    t.localScale = {1, 1, 1};
    // Unlike ShortcutCase, these functions take no fixture: they capture the test's locals by
    // reference and so must not outlive it.
    struct Case {
        std::string name;
        std::function<TweenerPtr()> start;
        std::function<std::vector<float>()> read;
    };
    const std::vector<Case> cases = {
        {"DOPunchScale",
         [&] {
             return DOPunchScale(*node, {0.3f, 0.3f, 0}, 0.4f, 2);
         },
         [&] {
             return std::vector<float>{t.localScale.x, t.localScale.y, t.localScale.z};
         }},
        {"DOPunchAnchorPos",
         [&] {
             return DOPunchAnchorPos(*node, {0, 40}, 0.4f);
         },
         [&] {
             return std::vector<float>{t.anchoredPosition.x, t.anchoredPosition.y};
         }},
        {"DOPunchRotation",
         [&] {
             return DOPunchRotation(*node, {0, 0, 30}, 0.4f);
         },
         [&] { return std::vector<float>{t.localEulerAngles.z}; }},
        {"DOShakeAnchorPos", [&] { return DOShakeAnchorPos(*node, 0.4f, 30.0f); },
         [&] {
             return std::vector<float>{t.anchoredPosition.x, t.anchoredPosition.y};
         }},
        {"DOShakePosition", [&] { return DOShakePosition(*node, 0.4f, 30.0f); },
         [&] {
             auto p = t.localPosition();
             return std::vector<float>{p.x, p.y, p.z};
         }},
        {"DOShakeRotation", [&] { return DOShakeRotation(*node, 0.4f, 45.0f); },
         [&] { return std::vector<float>{t.localEulerAngles.z}; }},
        {"DOShakeScale", [&] { return DOShakeScale(*node, 0.4f, 0.5f); },
         [&] {
             return std::vector<float>{t.localScale.x, t.localScale.y, t.localScale.z};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = c.read();
        c.start();
        // One sample could catch the value just as it swings through its start, so a difference in
        // any watched frame counts.
        bool moved = false;
        // 0.4 s is 24 frames. 23 are watched here and two more follow, which puts the exact
        // comparison one frame past the end.
        for (int i = 0; i < 23; ++i) {
            loop.Step();
            moved = moved || c.read() != start;
        }
        loop.Step(2);
        EXPECT_TRUE(moved);
        EXPECT_EQ(c.read(), start);
    }
}

TEST_F(NodeTweensTest, DestroyingTheNodeEndsItsTweensEvenWhileTheNodeIsStillHeld) {
    // Kills and completions are counted apart, since a tween cut off by its node has to report the
    // first and not the second.
    int completed = 0, killed = 0;
    DOScale(*node, 2.0f, 1.0f)->OnComplete([&] { ++completed; })->OnKill([&] { ++killed; });
    DOFade(*group, 0, 1.0f)->OnComplete([&] { ++completed; })->OnKill([&] { ++killed; });
    DOAnchorPosX(*root, 50, 1.0f)->OnKill([&] { ++killed; });  // another node: unaffected
    loop.Step(6);
    // Lets the scale be read after the node is destroyed, and shows that a remaining owner does
    // not keep the tweens going.
    NodePtr held = node;  // someone still owns it
    node->Destroy();      // takes effect in the next layout pass, after that frame's tweens
    loop.Step();
    ASSERT_TRUE(held->IsDestroyed());
    // Seven of the 60 frames have passed, so a tween that was still running would change these
    // values during the next ten.
    const Vector3 scale = held->Transform().localScale;
    const float alpha = group->alpha;
    loop.Step(10);
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(held->Transform().localScale, scale);
    EXPECT_EQ(group->alpha, alpha);
    // The root's tween has run 17 of its 60 frames and must have survived the end of the child.
    EXPECT_TRUE(Tween::IsTweening(TweenTargetOf(*root)));
    // A tween made for a node that is already gone never touches it.
    auto late = DOScale(*held, 5.0f, 0.1f);
    // The tween would need 6 frames for its 0.1 s, so after ten an unchanged scale means that it
    // wrote nothing.
    loop.Step(10);
    EXPECT_EQ(held->Transform().localScale, scale);
    EXPECT_FALSE(late->IsActive());
}

TEST_F(NodeTweensTest, KillingByNodeOrByComponentStopsOnlyThoseTweens) {
    auto scale = DOScale(*node, 2.0f, 1.0f);
    auto fade = DOFade(*group, 0, 1.0f);
    auto colour = DOColor(*image, Color::black(), 1.0f);
    loop.Step();
    // Only the scale tween has the node as its target. The fade belongs to the group and the
    // colour to the image, although both components sit on this node, so the count is 1.
    EXPECT_EQ(DOKill(*node), 1);
    EXPECT_FALSE(scale->IsActive());
    EXPECT_TRUE(fade->IsActive());
    // With complete set, the fade jumps to its end value of 0; a plain kill after one frame would
    // leave alpha close to 1.
    EXPECT_EQ(DOKill(*group, /*complete*/ true), 1);
    EXPECT_EQ(group->alpha, 0);
    // The token points at the node itself, so the node's own handle finds its tweens too.
    DOAnchorPos(*node, {1, 1}, 1.0f);
    EXPECT_EQ(Tween::KillTarget(node->weak_from_this()), 1);
    // No kill named the image, so its tween has outlived all three.
    EXPECT_TRUE(colour->IsActive());
}
