// The busy mark, the transition lock count with its touch and back-key locks, back-key routing, the
// fade of a scene change, and what a failed request leaves behind.
#include <thread>

#include "platform/input/InputModule.h"
#include "platform/input/InputQueue.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "tests/vorbel.navigation.runtime/NavigationTestSupport.h"
#include "vorbel.navigation.runtime/NavigationException.h"
#include "vorbel.navigation.runtime/TransitionController.h"

namespace NavigationTest {
namespace {

// Drives the navigator through overlapping, nested, failing and scene-changing requests, and
// checks what it holds while they run and after they end. Setup loads a scene whose only view is
// "Root" and then empties both logs, so expectations start from that stack. A request runs at once
// up to its first wait and moves on only while Run or Step plays frames, which lets a test look at
// the locks halfway. The busy mark, which queues requests, is separate from the transition lock
// count, which governs touch and the back key. The last test needs no fixture and runs a navigator
// on a thread of its own.
class LockTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        for (const char* name : {"Root", "A", "B"}) RegisterView<TestPage>(name);
        RegisterView<TestPopup>("PopupA");
        RegisterView<TestSystemDialog>("Alert");
        RegisterSceneWithRoot("Title", "Root");
        RegisterSceneWithRoot("Game", "A");
        ChangeSceneNow("Title");
        TakeHooks();
        _logLines.clear();
    }
    float FadeAlpha() { return Nav().GetFadeTransition()->SelfCanvasGroup->alpha; }
    // An absent line gives lines.size(), which is greater than the index of any line present, so a
    // missing line on the left of a less-than check makes it fail.
    size_t IndexOf(const Lines& lines, const std::string& line) {
        return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
    }
};

TEST_F(LockTest, SecondPushWaitsWithTheBusyWarningAndRunsAfterTheFirstHasFinished) {
    // The fade keeps this push running over several frames, so the second request is sure to meet
    // it.
    auto first = Nav().PushAsync<TestPage>(MakeConfig("A", ContentLayer::Page, TransitionType::Fade));
    auto second = Nav().PushAsync<TestPage>(MakeConfig("B"));
    EXPECT_TRUE(Nav().IsBusy());
    EXPECT_EQ(Nav().BusyCause(), "A");
    // One warning covers the whole wait, however many frames it lasts, and it names the view being
    // waited for.
    EXPECT_EQ(WarningsAndErrors(), (Lines{"[W] [SingleNavigation] 다른 작업중(A)이라 대기중..."}));
    ASSERT_TRUE(Run(second));
    ASSERT_TRUE(first.IsCompleted());
    const Lines hooks = TakeHooks();
    // Awake is the first hook of a new view, so this order shows that even the spawning of B waits
    // until A's transition is over.
    EXPECT_LT(IndexOf(hooks, "A.TransitionComplete"), IndexOf(hooks, "B.Awake"))
        << ::testing::PrintToString(hooks);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root", "A", "B"}));
    EXPECT_FALSE(Nav().IsBusy());
    EXPECT_EQ(Nav().BusyCause(), "");
}

TEST_F(LockTest, ThreeWaitingRequestsRunOneAtATimeInRequestOrder) {
    auto a = Nav().PushAsync<TestPage>(MakeConfig("A"));
    auto b = Nav().PushAsync<TestPage>(MakeConfig("B"));
    auto popup = Nav().PushAsync<TestPopup>(MakeConfig("PopupA", ContentLayer::Popup));
    int overlaps = 0;
    // Adds 1 for each frame in which more than one transition is open. The final stack alone would
    // not show such an overlap, since the order could still come out right.
    auto watch = _loop.Loop().OnUpdate([&] { overlaps += Nav().TransitionLockCount() > 1; });
    ASSERT_TRUE(Run(popup));
    EXPECT_EQ(overlaps, 0);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root", "A", "B", "PopupA"}));
    // Only B and PopupA had to wait; A found the navigator idle.
    EXPECT_EQ(WarningsAndErrors().size(), 2u);
}

TEST_F(LockTest, TransitionLocksTouchAndBackKeyUntilItsEnd) {
    platform::InputQueue queue;
    platform::InputModule input(_loop.Loop(), queue);
    PushNow<TestPopup>("PopupA", ContentLayer::Popup);
    auto push = Nav().PushAsync<TestPage>(MakeConfig("B", ContentLayer::Page, TransitionType::Fade));
    // No frame has run since the call, so the locks are taken inside PushAsync itself, leaving no
    // gap for input.
    EXPECT_EQ(Nav().TransitionLockCount(), 1);
    EXPECT_TRUE(Nav().IsTouchLocked());
    EXPECT_TRUE(Nav().IsBackKeyLocked());
    // Back-key presses while the transition runs, from the device and from a direct call: both are
    // ignored (taken, the popup's default would pop B as soon as the push ends).
    for (int frame = 0; frame < 12; frame += 3) {
        // Four rounds, three frames apart, spread the presses over 12 frames of the transition
        // instead of testing a single moment.
        queue.PushBackKey();
        Nav().ProcessBackKey();
        Step(3);
    }
    ASSERT_TRUE(Run(push));
    // Ten more frames give a press that was stored instead of dropped the time to show up as a
    // pop.
    Step(10);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root", "PopupA", "B"}));
    // An ignored key must not start a pop that then fails unnoticed; such a failure would be
    // listed here.
    EXPECT_TRUE(_unobserved.empty());
    EXPECT_EQ(Nav().TransitionLockCount(), 0);
    EXPECT_FALSE(Nav().IsTouchLocked());
    EXPECT_FALSE(Nav().IsBackKeyLocked());
    queue.PushBackKey();  // and once it has ended, the top view gets it
    Step(10);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root", "PopupA"}));
}

TEST_F(LockTest, NestedTransitionsUnlockOnlyAtTheLastClose) {
    auto outer = Nav().BeginTransitionAsync(TransitionType::None);
    // The open outer transition does not set the busy mark, so this push runs instead of waiting.
    // It raises the count from 1 to 2 and brings it back to 1, which must keep touch locked.
    auto push = Nav().PushAsync<TestPage>(MakeConfig("A"));
    ASSERT_TRUE(Run(push));
    EXPECT_EQ(Nav().TransitionLockCount(), 1);
    EXPECT_TRUE(Nav().IsTouchLocked());
    auto close = Nav().EndTransitionAsync(TransitionType::None);
    ASSERT_TRUE(Run(close));
    EXPECT_EQ(Nav().TransitionLockCount(), 0);
    EXPECT_FALSE(Nav().IsTouchLocked());
    auto extra = Nav().EndTransitionAsync(TransitionType::None);  // never below zero
    ASSERT_TRUE(Run(extra));
    EXPECT_EQ(Nav().TransitionLockCount(), 0);
}

TEST_F(LockTest, LockBackKeyIsUndoneByTheEndOfTheNextTransition) {
    Nav().LockBackKey(true);
    PushNow<TestPage>("A");
    // The lock has to be set again because the end of the push above has already cleared the first
    // one.
    Nav().LockBackKey(true);
    Nav().ProcessBackKey();
    Step(2);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root", "A"}));
    auto push = Nav().PushAsync<TestPage>(MakeConfig("B"));
    ASSERT_TRUE(Run(push));
    // Nobody called LockBackKey(false): a lock set by hand is not counted, and the next transition
    // to finish clears it.
    EXPECT_FALSE(Nav().IsBackKeyLocked());
}

TEST_F(LockTest, TransitionTypePageIsRefusedWithoutLeavingALock) {
    auto begin = Nav().BeginTransitionAsync(TransitionType::Page);
    // Checked without running a frame: the type is refused before anything starts.
    ASSERT_TRUE(begin.IsFaulted());
    EXPECT_THROW(begin.GetResult(), ArgumentOutOfRangeException);
    EXPECT_EQ(Nav().TransitionLockCount(), 0);
    // The same refusal has to come through a push as well, and there the busy mark must also be
    // given back.
    auto push = Nav().PushAsync<TestPage>(MakeConfig("A", ContentLayer::Page, TransitionType::Page));
    ASSERT_TRUE(Run(push));
    try {
        push.GetResult();
        FAIL() << "a Page transition must be refused";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "SingleNavigation");
        EXPECT_NE(std::string(e.what()).find("Page"), std::string::npos);
    }
    EXPECT_FALSE(Nav().IsBusy());
    EXPECT_FALSE(Nav().IsTouchLocked());
}

TEST_F(LockTest, BackKeyRoutesToTheTopPageOrPopupAndNeverToSystemDialogs) {
    PushNow<TestPopup>("PopupA", ContentLayer::Popup);
    // The dialog is opened last, so going by age alone would choose it. It sits on a separate
    // stack that the back key passes over.
    PushNow<TestSystemDialog>("Alert", ContentLayer::System);
    Nav().ProcessBackKey();  // default OnBackKey: PopAsync(true, None) of the popup
    // The popup starts the pop itself, so there is no task here to wait for; a few frames are
    // played instead.
    Step(5);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root"}));
    EXPECT_EQ(Nav().SystemStackNames(), (Lines{"Alert"}));
}

TEST_F(LockTest, BackKeyDoesNothingForAViewThatOptedOut) {
    auto* a = PushNow<TestPage>("A");
    // The unchanged stack shows that the key is dropped, and not handed down to Root, whose
    // default would pop as well.
    a->SetActiveBackKey(false);
    Nav().ProcessBackKey();
    Step(5);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root", "A"}));
}

TEST_F(LockTest, BackKeyFromTheInputModuleIsPolledEveryFrame) {
    platform::InputQueue queue;
    platform::InputModule input(_loop.Loop(), queue);
    PushNow<TestPage>("A");
    // Nothing calls ProcessBackKey here: the press can reach the navigator only through the frames
    // played next.
    queue.PushBackKey();
    Step(5);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root"}));
}

TEST_F(LockTest, LoneRootPopFailsAndChangesNothing) {
    auto pop = Nav().PopAsync(true, TransitionType::None);
    // Already failed without a frame being played, so no hook can have run and no view was
    // touched.
    ASSERT_TRUE(pop.IsFaulted());
    try {
        pop.GetResult();
    } catch (const NavigationException& e) {
        EXPECT_STREQ(e.what(), "Pop 실패 : Pop할 뷰가 존재하지 않는다.");
    }
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root"}));
    EXPECT_TRUE(TakeHooks().empty());

    // With a system dialog open the root page is still not popped.
    PushNow<TestSystemDialog>("Alert", ContentLayer::System);
    auto again = Nav().PopAsync(true, TransitionType::None);
    ASSERT_TRUE(Run(again));
    EXPECT_THROW(again.GetResult(), NavigationException);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root"}));
}

TEST_F(LockTest, BackKeyOnTheLoneRootOnlyReachesTheUnobservedReport) {
    Nav().ProcessBackKey();
    Step(3);
    // The view's default handler starts a pop that nobody awaits, so its exception ends up in the
    // unobserved-failure capture and does not reach the caller of ProcessBackKey.
    EXPECT_EQ(_unobserved, (std::vector<std::string>{"Pop 실패 : Pop할 뷰가 존재하지 않는다."}));
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root"}));
}

TEST_F(LockTest, RefusedRequestsAndTheirTexts) {
    struct Case {
        const char* what;
        std::function<platform::Task<void>()> request;
        const char* message;
    };
    // Requests are stored as functions so that each starts only on its turn; started together,
    // they would queue behind one another. The list also has to outlive the tasks, because the
    // coroutine lambda in the last case reads its captures through the closure stored here.
    const std::vector<Case> cases{
        {"system pop without dialog", [&] { return Nav().PopSystemAsync(); },
         "Pop 실패 : Pop할 뷰가 존재하지 않는다."},
        {"pop to unknown", [&] { return Nav().PopToAsync("Nope", true, TransitionType::None); },
         "Pop 실패 : Push된 뷰-기록이 없다."},
        {"go back root at root",
         [&]() -> platform::Task<void> { co_await Nav().GoBackRoot<PageController>(TransitionType::None); },
         "이미 루트 페이지에 있다."},
    };
    for (const auto& c : cases) {
        auto task = c.request();
        ASSERT_TRUE(Run(task)) << c.what;
        try {
            task.GetResult();
            ADD_FAILURE() << c.what << " did not fail";
        } catch (const NavigationException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
        // Checked inside the loop, so a mark or lock left behind is reported for the request that
        // caused it and not for a later one.
        EXPECT_FALSE(Nav().IsBusy()) << c.what;
        EXPECT_EQ(Nav().TransitionLockCount(), 0) << c.what;
    }
}

TEST_F(LockTest, FailedPushReleasesTheBusyMarkAndTheFadeSoTheNextRequestRuns) {
    auto broken =
        Nav().PushAsync<TestPage>(MakeConfig("NoSuchTemplate", ContentLayer::Page, TransitionType::Fade));
    ASSERT_TRUE(Run(broken));
    EXPECT_THROW(broken.GetResult(), std::out_of_range);
    EXPECT_FALSE(Nav().IsBusy());
    EXPECT_FALSE(Nav().IsTouchLocked());
    EXPECT_FALSE(Nav().IsBackKeyLocked());
    // The failure comes in the middle of a fade, so the overlay has to be taken down on the error
    // path too; otherwise the screen would stay covered and keep catching touches.
    EXPECT_EQ(FadeAlpha(), 0.0f);
    EXPECT_FALSE(Nav().GetFadeTransition()->SelfCanvasGroup->blocksRaycasts);

    // A request already waiting behind the failed one runs as soon as it has failed.
    auto failing = Nav().PushAsync<TestPage>(MakeConfig("NoSuchTemplate"));
    auto next = Nav().PushAsync<TestPage>(MakeConfig("A"));
    ASSERT_TRUE(Run(next));
    // Only the second task was run, yet the first has ended as well: its failure is what let the
    // waiting one start.
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_NE(next.GetResult(), nullptr);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root", "A"}));
    EXPECT_EQ(Nav().TransitionLockCount(), 0);
}

TEST_F(LockTest, MissingHandlersAreArgumentNullFailures) {
    // Clearing this handler does not disturb the push that follows, because only a pop needs to
    // remove a view. The failure therefore appears at the pop and names the handler.
    Nav().Despawn = nullptr;
    PushNow<TestPage>("A");
    auto pop = Nav().PopAsync(true, TransitionType::None);
    ASSERT_TRUE(Run(pop));
    try {
        pop.GetResult();
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "Despawn");
    }
    Nav().SpawnAsync = nullptr;
    // This request gets as far as the missing spawn handler, which shows that the failed pop did
    // not leave the navigator busy.
    auto push = Nav().PushAsync<TestPage>(MakeConfig("B"));
    ASSERT_TRUE(Run(push));
    EXPECT_THROW(push.GetResult(), ArgumentNullException);
    EXPECT_FALSE(Nav().IsBusy());
}

TEST_F(LockTest, SceneChangeFadesInThenReleasesLoadsAndSpawnsOnALaterFrame) {
    struct Frame {
        long frame;
        float alpha;
        size_t hooks;
    };
    std::vector<Frame> frames;
    auto probe = _loop.Loop().Add(platform::FramePhase::Render, [&] {
        // Sampled in the render phase, so each entry holds the alpha shown in that frame and the
        // number of hook lines written so far. Log positions can be turned into frames with that
        // count, as long as the log is not emptied before the probe stops.
        frames.push_back({platform::Time::frameCount(), FadeAlpha(), HookLog().size()});
    });
    Configuration::Builder builder;
    auto change =
        Nav().ChangeSceneAsync(builder.SetName("Game", true).SetTransitionType(TransitionType::Fade).Build());
    const long start = platform::Time::frameCount();
    ASSERT_TRUE(Run(change));
    probe.Dispose();

    const Lines hooks = TakeHooks();
    // Nothing is released before the overlay is opaque: 0.1 s of game time at 60 frames a second.
    size_t opaqueFrame = 0;
    while (opaqueFrame < frames.size() && frames[opaqueFrame].alpha < 1.0f) {
        EXPECT_EQ(frames[opaqueFrame].hooks, 0u) << "frame " << frames[opaqueFrame].frame;
        ++opaqueFrame;
    }
    ASSERT_LT(opaqueFrame, frames.size());
    // 0.1 s at 60 frames a second is 6 frames; the upper bound of 8 leaves two for starting up.
    EXPECT_GE(frames[opaqueFrame].frame - start, 6);
    EXPECT_LE(frames[opaqueFrame].frame - start, 8);
    // The root page is spawned at least one frame after the scene was built.
    const size_t built = IndexOf(hooks, "Scene.Build(Game)");
    const size_t spawned = IndexOf(hooks, "A.Awake");
    ASSERT_LT(built, spawned);
    long builtFrame = 0, spawnedFrame = 0;
    for (const auto& f : frames) {
        // A line at index i was written by the first frame whose count exceeds i: for index 3, the
        // first frame with at least 4 lines. Zero means not found yet, so later frames do not
        // overwrite the result.
        if (!builtFrame && f.hooks > built) builtFrame = f.frame;
        if (!spawnedFrame && f.hooks > spawned) spawnedFrame = f.frame;
    }
    EXPECT_GT(spawnedFrame, builtFrame);
    EXPECT_EQ(FadeAlpha(), 0.0f);
    EXPECT_FALSE(Nav().GetFadeTransition()->SelfCanvasGroup->blocksRaycasts);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"A"}));
}

TEST_F(LockTest, SceneChangeResetsALeftOverLockCount) {
    // Opened and deliberately not closed. A scene change that undid only its own lock would end
    // with a count of 1, so the 0 below can come only from a reset.
    auto stray = Nav().BeginTransitionAsync(TransitionType::None);
    ASSERT_EQ(Nav().TransitionLockCount(), 1);
    ChangeSceneNow("Game");
    EXPECT_EQ(Nav().TransitionLockCount(), 0);
    EXPECT_FALSE(Nav().IsTouchLocked());
}

TEST_F(LockTest, PushDuringSceneChangeIsNotHeldByTheBusyMark) {
    Configuration::Builder builder;
    auto change = Nav().ChangeSceneAsync(builder.SetName("Game", true).Build());
    EXPECT_FALSE(Nav().IsBusy());
    // Asked for while the scene change is still running. The empty warning list at the end shows
    // that it did not queue; which views end up on the stack is left unchecked.
    auto push = Nav().PushAsync<TestPage>(MakeConfig("B"));
    ASSERT_TRUE(Run(change));
    ASSERT_TRUE(Run(push));
    EXPECT_TRUE(WarningsAndErrors().empty());
}

TEST_F(LockTest, TouchBlockerCoversTheScreenForTheHitTest) {
    auto* root = Nav().GetViewController<TestPage>("Root");
    // The image gives the page something for a ray to hit, so the first cast has a known front
    // node to compare with.
    root->GetNode().AddComponent<platform::Image>();
    Step();
    const platform::Vector2 centre{540, 960};
    auto hits = _ui.GetEventSystem().RaycastAll(centre);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().node.get(), &root->GetNode());
    // No frame is played between this call and the next cast: the blocker has to be in front at
    // once.
    Nav().LockTouch(true);
    hits = _ui.GetEventSystem().RaycastAll(centre);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().node.get(), Nav().GetTransitionProgressObject());
}

}  // namespace
}  // namespace NavigationTest

namespace NavigationTest {
namespace {

// A headless match thread ends without any reset: the thread's navigator, its views and the loop go
// away in whatever order the thread's objects end, without touching freed memory.
TEST(NavigatorThreadTest, AThreadWithANavigatorEndsWithoutAReset) {
    // All objects are made inside the thread so that they also end there. The locals go first, in
    // reverse order: the tasks, then the UI system, then the loop. Thread-local objects end after
    // them, so they must not reach back into the loop.
    std::thread worker([] {
        platform::HeadlessLoop loop;
        platform::UiSystem ui(loop.Loop());
        platform::TemplateCatalog::Register("Page", [] {
            auto node = platform::Node::Create("Page");
            node->AddComponent<PopupController>();  // no recording: the hook log is a thread object too
            return node;
        });
        auto& nav = SingleNavigation::Instance();
        nav.SpawnAsync = [](std::string name, platform::Node* parent) -> platform::Task<ViewController*> {
            // The inner lambda is the coroutine. It captures nothing and takes its arguments by
            // value, so they live in the coroutine's own frame and the temporary lambda may go
            // away at once.
            return [](std::string n, platform::Node* p) -> platform::Task<ViewController*> {
                auto node = platform::TemplateCatalog::Instantiate(n, p);
                co_return node->GetComponent<ViewController>();
            }(std::move(name), parent);
        };
        nav.Despawn = [](platform::Node& view) { view.Destroy(); };
        auto push = nav.PushAsync<PopupController>(Configuration::Builder().SetName("Page", true).Build());
        loop.Step(3);
        auto* popup = push.GetResult();
        auto wait = popup->WaitForPopAsync();  // still pending when the thread ends
        // Two frames are fewer than the six a fade takes, so the thread ends with the fade halfway
        // and its lock still held.
        auto fade = nav.BeginTransitionAsync(TransitionType::Fade);
        loop.Step(2);
    });
    // Returns only after the thread's own objects have been destroyed, so a crash during that
    // teardown falls within this test. Surviving it is the whole check.
    worker.join();
    SUCCEED();
}

}  // namespace
}  // namespace NavigationTest
