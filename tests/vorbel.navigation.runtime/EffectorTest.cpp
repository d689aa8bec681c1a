// Show/hide effectors, the fade overlay and the network-wait indicator, driven frame by frame.
#include "platform/core/Awaitables.h"
#include "platform/tween/Tween.h"
#include "tests/vorbel.navigation.runtime/NavigationTestSupport.h"
#include "vorbel.navigation.runtime/NetworkProgressController.h"
#include "vorbel.navigation.runtime/TransitionController.h"
#include "vorbel.navigation.runtime/ViewControllerEffector.h"

namespace NavigationTest {
namespace {

using platform::Node;
using Style = ViewControllerEffector::Style;

// A page whose effector is made by the template.
class EffectedPage : public TestPage {
protected:
    // Looks for the effector on the page's own node, so the template has to have added it by the
    // time this runs.
    void Awake() override {
        TestPage::Awake();
        SetEffector(GetComponent<ViewControllerEffector>());
    }
};

class EffectorTest : public NavigationFixture {
protected:
    // Views and scenes are found by name, so both are registered before the scene change that
    // needs them.
    void SetUp() override {
        NavigationFixture::SetUp();
        RegisterView<TestPage>("Root");
        RegisterSceneWithRoot("Title", "Root");
        ChangeSceneNow("Title");
    }
    // A lone effector on its own node (with a canvas group unless told otherwise).
    ViewControllerEffector& MakeEffector(bool withGroup, Style style, bool fade = true) {
        // The position is set before the effector is added, so that 10, 20 can be read back as its
        // start position.
        _node = Node::Create("Effected");
        _node->Transform().anchoredPosition = {10, 20};
        if (withGroup) _node->AddComponent<platform::CanvasGroup>();
        auto* e = _node->AddComponent<ViewControllerEffector>();
        e->style = style;
        e->isEnableFade = fade;
        return *e;
    }
    platform::CanvasGroup& Group() { return *_node->GetComponent<platform::CanvasGroup>(); }
    platform::NodePtr _node;
};

TEST_F(EffectorTest, WithoutACanvasGroupShowAndHideTakeOneFrameAndStillRaiseTheirEvents) {
    auto& e = MakeEffector(false, Style::Pop);
    int showed = 0, hid = 0;
    e.Showed.AddListener([&] { ++showed; });
    e.Hid.AddListener([&] { ++hid; });
    auto show = e.ShowAsync({});
    // Even with nothing to fade, the call does not complete on the spot, so code awaiting it
    // resumes in a later frame.
    EXPECT_FALSE(show.IsCompleted());
    Step(2);
    EXPECT_TRUE(show.IsCompleted());
    auto hide = e.HideAsync({});
    Step(2);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(hid, 1);
}

TEST_F(EffectorTest, FadeShowsThenBlocksAndHideStopsBlockingAtOnce) {
    auto& e = MakeEffector(true, Style::Pop);
    // Adding the effector has already hidden the view, before any show is asked for.
    EXPECT_EQ(Group().alpha, 0.0f);
    EXPECT_FALSE(Group().blocksRaycasts);
    EXPECT_EQ(e.StartLocalPosition(), (platform::Vector3{10, 20, 0}));
    auto show = e.ShowAsync({});
    Step(6);  // 0.1 s of 0.2
    EXPECT_GT(Group().alpha, 0.2f);
    EXPECT_LT(Group().alpha, 1.0f);
    // Input stays off while the fade runs, so a half-visible view cannot be pressed.
    EXPECT_FALSE(Group().blocksRaycasts);
    ASSERT_TRUE(Run(show));
    EXPECT_EQ(Group().alpha, 1.0f);
    EXPECT_TRUE(Group().blocksRaycasts);
    EXPECT_NEAR(_node->Transform().localScale.x, 1.0f, 1e-5f);

    auto hide = e.HideAsync({});
    // Read without a step in between: blocking ends inside the HideAsync call itself.
    EXPECT_FALSE(Group().blocksRaycasts);
    ASSERT_TRUE(Run(hide));
    EXPECT_EQ(Group().alpha, 0.0f);

    // Forced back on: visible, but not blocking until a real show.
    e.ForceShow();
    EXPECT_EQ(Group().alpha, 1.0f);
    EXPECT_FALSE(Group().blocksRaycasts);
}

TEST_F(EffectorTest, WithoutFadeAHidingViewVanishesOnlyWhenItsMotionEnds) {
    auto& e = MakeEffector(true, Style::Roll, false);
    auto show = e.ShowAsync({});
    // With fading off the view is fully visible from the call on, and the motion starts from a
    // height of 0.3.
    EXPECT_EQ(Group().alpha, 1.0f);
    EXPECT_NEAR(_node->Transform().localScale.y, 0.3f, 1e-5f);
    ASSERT_TRUE(Run(show));
    EXPECT_NEAR(_node->Transform().localScale.y, 1.0f, 1e-5f);
    auto hide = e.HideAsync({});
    // Five frames in, the motion is still running, so alpha must not have dropped yet.
    Step(5);
    EXPECT_EQ(Group().alpha, 1.0f);
    ASSERT_TRUE(Run(hide));
    EXPECT_EQ(Group().alpha, 0.0f);
    EXPECT_NEAR(_node->Transform().localScale.y, 0.3f, 1e-5f);
}

TEST_F(EffectorTest, LocalMoveFromSlidesInFromTheOffScreenPositionAndBack) {
    auto& e = MakeEffector(true, Style::LocalMoveFrom);
    e.localMoveValue = {0, -500, 0};
    auto show = e.ShowAsync({});
    // localMoveValue is a place, not an offset: the view starts at 0, -500 and not at 10, -480.
    EXPECT_EQ(_node->Transform().anchoredPosition, (platform::Vector2{0, -500}));
    ASSERT_TRUE(Run(show));
    EXPECT_EQ(_node->Transform().anchoredPosition, (platform::Vector2{10, 20}));
    auto hide = e.HideAsync({});
    ASSERT_TRUE(Run(hide));
    EXPECT_EQ(_node->Transform().anchoredPosition, (platform::Vector2{0, -500}));
}

TEST_F(EffectorTest, CancellingTheTokenEndsTheShowAsCancelled) {
    auto& e = MakeEffector(true, Style::Pop);
    platform::CancellationTokenSource cts;
    auto show = e.ShowAsync(cts.Token());
    // Two of the fade's 12 frames, so the cancel lands while it is running.
    Step(2);
    cts.Cancel();
    ASSERT_TRUE(Run(show, 10));
    // A cancelled task counts as ended, which is why Run succeeds above; alpha stays short of 1
    // because nothing finishes the fade.
    EXPECT_TRUE(show.IsCanceled());
    EXPECT_LT(Group().alpha, 1.0f);
}

TEST_F(EffectorTest, AViewWithAnEffectorIsShownByItsPushAndForceHiddenByItsPop) {
    RegisterView<EffectedPage>("Effected", [](Node& n) {
        // The group goes on before the effector, the same order as in MakeEffector.
        n.AddComponent<platform::CanvasGroup>();
        n.AddComponent<ViewControllerEffector>();
    });
    auto* page = PushNow<EffectedPage>("Effected");
    auto& group = *page->GetNode().GetComponent<platform::CanvasGroup>();
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_TRUE(group.blocksRaycasts);
    page->Pop();  // a discard without hiding
    // No step since the pop: the view is hidden by the time the call returns.
    EXPECT_EQ(group.alpha, 0.0f);
}

TEST_F(EffectorTest, OverlayWithoutAnimationSwitchesAtOnce) {
    auto* fade = Nav().GetFadeTransition();
    fade->IsFadeAnimation = false;
    auto show = fade->ShowAsync();
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(fade->SelfCanvasGroup->alpha, 1.0f);
    EXPECT_TRUE(fade->SelfCanvasGroup->blocksRaycasts);
    auto hide = fade->HideAsync();
    ASSERT_TRUE(Run(hide));
    EXPECT_EQ(fade->SelfCanvasGroup->alpha, 0.0f);
    EXPECT_FALSE(fade->SelfCanvasGroup->blocksRaycasts);
}

class NetworkTest : public EffectorTest {
protected:
    NetworkProgressController& Net() { return *Nav().GetNetworkProgressController(); }
    Node& Icon() { return *Net().IconObject(); }
    Node& Background() { return *Net().BackgroundObject(); }
};

TEST_F(NetworkTest, LazyPlayStoppedWithinTwoSecondsNeverShowsTheIcon) {
    EXPECT_FALSE(Background().activeSelf());
    EXPECT_FALSE(Icon().activeSelf());
    Net().Play(true);
    EXPECT_TRUE(Background().activeSelf());
    bool iconSeen = false;
    // Looks at the icon in each update, since a check after the steps would miss one that flashed
    // up and went again.
    auto watch = _loop.Loop().OnUpdate([&] { iconSeen |= Icon().activeSelf(); });
    Step(110);  // 1.83 s
    Net().Stop();
    // 200 more frames (3.3 s) go well past the two-second mark, so a start that Stop had left
    // waiting would show up.
    Step(200);
    EXPECT_FALSE(iconSeen);
    EXPECT_FALSE(Background().activeSelf());
}

TEST_F(NetworkTest, LazyIconAppearsAfterTwoSecondsOfRealTimeAndSpinsWhileGameTimeIsPaused) {
    // Game time almost stands still: the 125 frames below add up to about 0.00002 s of it, so an
    // icon waiting on game time would not appear.
    platform::Time::SetTimeScale(0.00001);
    Net().Play(true);
    // 115 frames are 1.92 s and ten more make 2.08 s, so the two checks sit on either side of the
    // two seconds.
    Step(115);
    EXPECT_FALSE(Icon().activeSelf());
    Step(10);
    ASSERT_TRUE(Icon().activeSelf());
    const float before = Icon().Transform().localEulerAngles.z;
    Step(15);  // a quarter turn
    // Adding 720 keeps the difference positive when the angle wraps: from 350 to 80 it is -270 +
    // 720 = 450, and 450 mod 360 is 90.
    const float turned = std::fmod(Icon().Transform().localEulerAngles.z - before + 720.0f, 360.0f);
    EXPECT_NEAR(turned, 90.0f, 2.0f);
    Net().Stop();
    // The lookup goes by target and would miss a spin registered under another one; the unchanged
    // angle after ten frames covers that case.
    EXPECT_FALSE(platform::Tween::IsTweening(Icon().weak_from_this()));
    const float stopped = Icon().Transform().localEulerAngles.z;
    Step(10);
    EXPECT_EQ(Icon().Transform().localEulerAngles.z, stopped);
    platform::Time::SetTimeScale(1.0);
}

TEST_F(NetworkTest, ASecondPlayReplacesAWaitingStartSoStopHoldsForBoth) {
    Net().Play(true);
    // Half a second in, the first start is still waiting. If the second Play left it pending, Stop
    // would cancel only the newer one and the icon would appear at two seconds.
    Step(30);
    Net().Play(true);
    Net().Stop();
    Step(200);
    EXPECT_FALSE(Icon().activeSelf());
}

TEST_F(NetworkTest, PunchScaleRunsWhenEnabled) {
    Net().enablePunchScale = true;
    Net().Play(false);
    // Without the lazy flag the icon is active as soon as Play returns.
    EXPECT_TRUE(Icon().activeSelf());
    Step(10);
    // Compared only with the rest value of 1, as the exact scale after ten frames depends on the
    // punch's curve.
    EXPECT_NE(Icon().Transform().localScale.x, 1.0f);
    Net().Stop();
}

}  // namespace
}  // namespace NavigationTest
