// The tree navigator's refusals: a request made while another operation runs fails at once with
// "다른 작업중이다." and leaves the tree as it was; requests that cannot be carried out fail before
// they touch anything; a failure part-way closes what the operation opened. And the back key on a
// leaf, on a branch's page and on the root.
#include <functional>

#include "platform/core/Awaitables.h"
#include "tests/vorbel.navigation.runtime/TreeNavigationTestSupport.h"
#include "vorbel.navigation.runtime/ILoadingStepper.h"
#include "vorbel.navigation.runtime/ParametersPool.h"
#include "vorbel.navigation.runtime/TransitionController.h"

namespace NavigationTest {
namespace {

using platform::Task;

// Sends the tree navigator requests at awkward moments and checks the failure text, the tree
// snapshot, the locks and the recorded hooks. The coroutines below turn the differently typed
// navigator calls into Task<void>, so that tables of cases can hold them as plain functions. The
// fixture builds the same two-branch tree for each test and keeps its snapshot in _start, the
// state that refused requests must leave and that loops return to between cases. Finish drives a
// task to its end, while FailureOf reads the message of one expected to fail.
const char* const WORKING = "다른 작업중이다.";

// The transition defaults to None, so a test that wants a fade has to ask for it.
Configuration PageConfig(const std::string& name, TransitionType type = TransitionType::None) {
    return Configuration::Builder()
        .SetName(name, true)
        .SetLayer(ContentLayer::Page)
        .SetTransitionType(type)
        .Build();
}
Configuration PopupConfig(const std::string& name) {
    return Configuration::Builder().SetName(name, true).SetLayer(ContentLayer::Popup).Build();
}

// The name is taken by value because the coroutine can be suspended while the spawn waits, and its
// frame must own the string by then. The navigator is held by reference and has to outlive the
// task. With pop true the push discards instead of keeping what is there.
Task<void> Branch(TreeNavigation& nav, std::string name, bool pop = false) {
    co_await nav.PushBranchAsync<ViewController>(PageConfig(name), pop);
}
Task<void> RootBranch(TreeNavigation& nav, std::string name) {
    co_await nav.PushRootAsync<ViewController>(PageConfig(name));
}
Task<void> Leaf(TreeNavigation& nav, std::string name) {
    co_await nav.PushLeafAsync<ViewController>(PopupConfig(name));
}
// Pushes a leaf with a page configuration, which lets a case ask for a leaf that bears the name of
// the page already on top.
Task<void> PageLeaf(TreeNavigation& nav, std::string name) {
    co_await nav.PushLeafAsync<ViewController>(PageConfig(name));
}
Task<void> PageTransitionBranch(TreeNavigation& nav, std::string name) {
    co_await nav.PushBranchAsync<ViewController>(PageConfig(name, TransitionType::Page), false);
}
Task<void> Change(TreeNavigation& nav, std::string name) {
    co_await nav.ChangeBranch<ViewController>(PageConfig(name));
}
Task<void> Pop(TreeNavigation& nav) {
    co_await nav.PopAsync(true, TransitionType::None);
}
Task<void> PopTo(TreeNavigation& nav, std::string name) {
    co_await nav.PopToAsync(name, true, TransitionType::None);
}
Task<void> Root(TreeNavigation& nav) {
    co_await nav.GoBackRoot<ViewController>(TransitionType::None);
}
Task<void> Scene(TreeNavigation& nav, ParametersPtr parameters) {
    co_await nav.ChangeSceneAsync(
        Configuration::Builder().SetName("Lobby", true).SetParameters(parameters).Build());
}

class TreeLockTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        for (const char* name : {"Home", "Shop", "Event"}) RegisterView<TestPage>(name);
        for (const char* name : {"HomePopup", "ShopPopup", "EventPopup"}) RegisterView<TestPopup>(name);
        RegisterSceneWithRoot("Lobby", "Home");
        ChangeSceneNow("Lobby");
        // The order matters: a leaf joins the branch on top, so Shop has to be pushed before
        // ShopPopup for the popup to land in it.
        Finish(Branch(Nav(), "Shop"));
        Finish(Leaf(Nav(), "ShopPopup"));
        Step();
        // Drops the set-up lines, so a test that expects no hooks can compare with an empty list.
        TakeHooks();
    }
    // [Home] [Shop ShopPopup], Shop on top.
    const TreeSnapshot _start{{"Home", "Shop"}, {"Home[Home]", "Shop[Shop,ShopPopup]"}, "Home", "Shop"};
};

TEST_F(TreeLockTest, EveryRequestDuringARunningOperationFailsAtOnceAndChangesNothing) {
    struct Case {
        const char* request;
        std::function<Task<void>(TreeNavigation&)> action;
    };
    // Filled by the scene change case when its action runs. It is null for the cases before that,
    // which therefore skip the pool check.
    ParametersPtr sceneBag;
    const std::vector<Case> cases = {
        {"branch push", [](auto& n) { return Branch(n, "Home"); }},
        {"branch push discarding", [](auto& n) { return Branch(n, "Home", true); }},
        {"root push", [](auto& n) { return RootBranch(n, "Home"); }},
        {"leaf push", [](auto& n) { return Leaf(n, "HomePopup"); }},
        {"branch change", [](auto& n) { return Change(n, "Home"); }},
        {"pop", [](auto& n) { return Pop(n); }},
        {"pop to", [](auto& n) { return PopTo(n, "Shop"); }},
        {"back to root", [](auto& n) { return Root(n); }},
        {"scene change", [&sceneBag](auto& n) { return Scene(n, sceneBag = ParametersPool::Get()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        // The running operation: a branch push whose spawn takes a frame.
        auto running = Branch(Nav(), "Event");
        // If the push had already finished, the requests below would meet an idle navigator and
        // the refusals would not be tested at all.
        ASSERT_FALSE(running.IsCompleted());
        ASSERT_TRUE(Nav().IsWorking());
        // Taken after the push has started and compared instead of _start, because the running
        // operation may already have altered the tree.
        const TreeSnapshot during = Snapshot();
        auto refused = c.action(Nav());
        EXPECT_TRUE(refused.IsCompleted()) << "the refusal must not wait";
        EXPECT_EQ(FailureOf(refused), WORKING);
        EXPECT_EQ(Snapshot(), during);
        // A refused scene change gives its argument bag back to the pool.
        if (sceneBag) {
            // The pool must hand out the very same bag again. Had the refused request kept it, a
            // different object would come back.
            EXPECT_EQ(ParametersPool::Get(), sceneBag);
        }
        // The interrupted push must still end normally, with Event on top, as though no request
        // had been made.
        Finish(std::move(running));
        // Event closes the history because it was pushed last, yet it leads the branch list, which
        // is in alphabetical order here. Home stays the root, and Shop keeps its popup while
        // covered.
        EXPECT_EQ(Snapshot(), (TreeSnapshot{{"Home", "Shop", "Event"},
                                            {"Event[Event]", "Home[Home]", "Shop[Shop,ShopPopup]"},
                                            "Home",
                                            "Event"}));
        Finish(Pop(Nav()));  // back to the start for the next case
        Step();
        // Asserted, because the next case would be judged against the wrong tree if this one had
        // not returned to the start.
        ASSERT_EQ(Snapshot(), _start);
    }
}

TEST_F(TreeLockTest, RequestsThatCannotBeCarriedOutFailBeforeTouchingTheTree) {
    struct Case {
        const char* request;
        std::function<Task<void>(TreeNavigation&)> action;
        std::string failure;
    };
    // The cases share one tree without a reset between them, so a single comparison with _start
    // after the loop covers them all.
    const std::vector<Case> cases = {
        {"the branch on top again", [](auto& n) { return Branch(n, "Shop"); },
         "이미 같은 브랜치를 사용중이다."},
        {"change to the branch on top", [](auto& n) { return Change(n, "Shop"); },
         "이미 같은 브랜치를 사용중이다."},
        {"a leaf named like the page", [](auto& n) { return PageLeaf(n, "Shop"); },
         "이미 같은 브랜치를 사용중이다."},
        {"pop to a view no branch holds", [](auto& n) { return PopTo(n, "Nowhere"); },
         "Pop 실패 : Push된 뷰-기록이 없다."},
        {"a page transition", [](auto& n) { return PageTransitionBranch(n, "Event"); },
         "Page (Parameter 'TreeNavigation')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        auto task = c.action(Nav());
        // Checked before any frame has run: these requests are rejected in the call itself and
        // leave no lock or running operation behind.
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_EQ(FailureOf(task), c.failure);
        EXPECT_FALSE(Nav().IsWorking());
        EXPECT_EQ(Nav().TransitionLockCount(), 0);
        EXPECT_FALSE(Nav().IsTouchLocked());
        // Gives deferred work a frame in which to show itself before the final snapshot and hook
        // checks.
        Step();
    }
    EXPECT_EQ(Snapshot(), _start);
    EXPECT_EQ(TakeHooks(), Lines{});
}

TEST_F(TreeLockTest, AtTheRootThePageStaysAndTheWayBackIsRefused) {
    // Goes back to Home first, then clears the hooks of that trip, so the two refused requests
    // below must account for an empty record.
    Finish(Root(Nav()));
    Step();
    TakeHooks();
    auto pop = Pop(Nav());
    EXPECT_EQ(FailureOf(pop), "Pop 실패 : Pop할 뷰가 존재하지 않는다.");
    auto root = Root(Nav());
    EXPECT_EQ(FailureOf(root), "이미 루트 페이지에 있다.");
    EXPECT_EQ(Snapshot(), (TreeSnapshot{{"Home"}, {"Home[Home]"}, "Home", "Home"}));
    EXPECT_EQ(OnScreen(), Lines{"Home"});
    EXPECT_EQ(TakeHooks(), Lines{});
}

TEST_F(TreeLockTest, AFadedBranchPushBlocksTouchesAndTheBackKeyUntilItEnds) {
    auto task = Nav().PushBranchAsync<ViewController>(PageConfig("Event", TransitionType::Fade), false);
    // One frame into the fade the push is still running, so the locks can be seen while they are
    // held.
    Step();
    EXPECT_EQ(Nav().TransitionLockCount(), 1);
    EXPECT_TRUE(Nav().IsTouchLocked());
    EXPECT_TRUE(Nav().IsBackKeyLocked());
    ASSERT_TRUE(Run(task));
    EXPECT_NE(task.GetResult(), nullptr);
    EXPECT_EQ(Nav().TransitionLockCount(), 0);
    EXPECT_FALSE(Nav().IsTouchLocked());
    EXPECT_FALSE(Nav().IsBackKeyLocked());
    // The fade overlay must end fully transparent, or the screen would stay covered although the
    // locks are gone.
    EXPECT_EQ(Nav().GetFadeTransition()->SelfCanvasGroup->alpha, 0.0f);
}

TEST_F(TreeLockTest, AFailedSpawnClosesTheOperationAndLeavesNoEmptyBranch) {
    // No view is registered as Missing, so the spawn fails after the push has begun. The fade is
    // there so that the failure also has a transition lock to release.
    auto task = Nav().PushBranchAsync<ViewController>(PageConfig("Missing", TransitionType::Fade), false);
    ASSERT_TRUE(Run(task));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(Nav().IsWorking());
    EXPECT_EQ(Nav().TransitionLockCount(), 0);
    EXPECT_FALSE(Nav().IsTouchLocked());
    // A branch named Missing would be left holding no view, so it must not remain in the tree.
    EXPECT_FALSE(Nav().GetTree().HasBranch("Missing"));
    // The kept Shop is still on top, and the next request runs.
    EXPECT_EQ(Nav().GetTree().BranchHistory, (Lines{"Home", "Shop"}));
    Finish(Branch(Nav(), "Event"));
    EXPECT_TRUE(Nav().IsTopMostView("Event"));
}

TEST_F(TreeLockTest, BackKeyOnALeafOnABranchPageAndOnTheRoot) {
    bool pressed = false;
    // The exchange reports a press once and resets the flag, so the three frames stepped per row
    // see one press: true on the first poll, false on later ones.
    Nav().SetBackKeyProbe([&] { return std::exchange(pressed, false); });
    struct Row {
        const char* where;
        Lines hooks;
        TreeSnapshot after;
        Lines unobserved;
    };
    // Each press starts from the tree the previous row left: the first removes ShopPopup, the
    // second the Shop branch, and the third finds Home alone with nothing to pop.
    const std::vector<Row> rows = {
        {"on a leaf: the leaf goes, its page stays",
         {"Shop.Foregrounding(ShopPopup)", "Shop.Foreground(ShopPopup)", "ShopPopup.Hide", "ShopPopup.Pop",
          "ShopPopup.PopComplete", "ShopPopup.Destroy"},
         {{"Home", "Shop"}, {"Home[Home]", "Shop[Shop]"}, "Home", "Shop"},
         {}},
        {"on a branch's page: back to the branch below",
         {"Home.Foregrounding(Shop)", "Home.Foreground(Shop)", "Shop.Hide", "Shop.Pop", "Shop.PopComplete",
          "Shop.Destroy"},
         {{"Home"}, {"Home[Home]"}, "Home", "Home"},
         {}},
        {"on the root: refused, nobody awaits the failure",
         {},
         {{"Home"}, {"Home[Home]"}, "Home", "Home"},
         {"Pop 실패 : Pop할 뷰가 존재하지 않는다."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        _unobserved.clear();
        pressed = true;
        Step(3);
        EXPECT_EQ(TakeHooks(), row.hooks);
        EXPECT_EQ(Snapshot(), row.after);
        // The back key starts a pop that no caller awaits, so a refusal surfaces in this list
        // instead of in a task. The first two presses must leave it empty.
        EXPECT_EQ(_unobserved, row.unobserved);
        EXPECT_EQ(OnScreen(), Lines{row.after.top});
    }
}

TEST_F(TreeLockTest, TheBackKeyIsIgnoredWhileAnOperationRunsAndByAViewThatOptedOut) {
    auto running = Branch(Nav(), "Event");
    EXPECT_TRUE(Nav().IsBackKeyLocked());
    // The push of Event is still running, so the press is dropped and not queued: once the push
    // ends, Event is on top with Shop still below it.
    Nav().ProcessBackKey();
    Finish(std::move(running));
    Step();
    EXPECT_TRUE(Nav().IsTopMostView("Event"));
    EXPECT_EQ(Nav().GetTree().BranchHistory, (Lines{"Home", "Shop", "Event"}));
    // The opt-out belongs to the view on top. Without it the press below would pop Event and bring
    // Shop back, as the row for a branch's page shows.
    Nav().GetViewController<TestPage>("Event")->SetActiveBackKey(false);
    TakeHooks();
    Nav().ProcessBackKey();
    Step(3);
    EXPECT_EQ(TakeHooks(), Lines{});
    EXPECT_TRUE(Nav().IsTopMostView("Event"));
}

TEST_F(TreeLockTest, PopToKeepsTheNamedViewAndCrossesBranches) {
    Finish(Branch(Nav(), "Event"));
    Finish(Leaf(Nav(), "EventPopup"));
    Step();
    TakeHooks();
    // [Home] [Shop ShopPopup] [Event EventPopup]: down to ShopPopup, which stays on screen.
    Finish(PopTo(Nav(), "ShopPopup"));
    Step();
    // EventPopup, a leaf above the page being left, gets a bare Pop, while its page Event goes
    // through Hide, Pop and PopComplete. Shop is told about Event, the branch page, and not about
    // the popup that was on top of it.
    EXPECT_EQ(TakeHooks(),
              (Lines{"EventPopup.Pop", "Shop.Foregrounding(Event)", "Shop.Foreground(Event)", "Event.Hide",
                     "Event.Pop", "Event.PopComplete", "EventPopup.Destroy", "Event.Destroy"}));
    // The named view survives, unlike in the single navigator, where PopTo removes it too. Shop
    // and its popup are therefore back exactly as the fixture built them.
    EXPECT_EQ(Snapshot(), _start);
    EXPECT_EQ(OnScreen(), (Lines{"Shop", "ShopPopup"}));
    // Naming the view on top pops nothing.
    Finish(PopTo(Nav(), "ShopPopup"));
    EXPECT_EQ(TakeHooks(), Lines{});
    // The root's page is the floor: a view in a branch below it cannot be reached.
    Finish(RootBranch(Nav(), "Event"));
    auto below = PopTo(Nav(), "Shop");
    // The same message as for a name that no branch holds: from the new root, Shop counts as not
    // pushed.
    EXPECT_EQ(FailureOf(below), "Pop 실패 : Push된 뷰-기록이 없다.");
}

// Start and Finish go into the shared record, so their place among the scene's hooks can be
// compared. The step values are kept apart, since their number is not part of the expected order.
class RecordingStepper : public ILoadingStepper {
public:
    void StartLoading() override { Record("Stepper.Start"); }
    void SetLoadingStep(float value) override { steps.push_back(value); }
    void FinishLoading() override { Record("Stepper.Finish"); }
    std::vector<float> steps;
};

TEST_F(TreeLockTest, SceneChangeReleasesEveryBranchAndTellsWhereItCameFrom) {
    auto stepper = std::make_shared<RecordingStepper>();
    // The test keeps its own shared pointer so that it can read the steps after the change.
    Nav().LoadingStepper = stepper;
    RegisterView<TestPage>("Arena");
    RegisterSceneWithRoot("Field", "Arena");
    auto parameters = ParametersPool::Get();
    auto task = Nav().ChangeSceneAsync(
        Configuration::Builder().SetName("Field", true).SetParameters(parameters).Build());
    // The scene parameters carry the view and the scene the change came from.
    EXPECT_EQ(parameters->GetValue<std::string>(TreeNavigation::FROM_VIEW), "ShopPopup");
    // Both values are read before the task is driven to its end, so the request has to fill them
    // in before its first wait. The view recorded is ShopPopup, the leaf on top, and not its page.
    EXPECT_EQ(parameters->GetValue<std::string>(TreeNavigation::PREV_SCENE), "Lobby");
    Finish(std::move(task));
    Step();
    // The views are released from the top down, leaf before page and Shop before Home, each with a
    // bare Pop. Their destroys come after Stepper.Start and before the new scene is built, and
    // Stepper.Finish precedes Arena's Awake, so loading ends before the root view is spawned.
    EXPECT_EQ(TakeHooks(),
              (Lines{"ShopPopup.Pop", "Shop.Pop", "Home.Pop", "Assets.UnloadUnused", "Stepper.Start",
                     "ShopPopup.Destroy", "Shop.Destroy", "Home.Destroy", "Scene.Build(Field)",
                     "Field.Initialize", "Stepper.Finish", "Arena.Awake", "Arena.Prepare", "Arena.Push",
                     "Arena.Show", "Arena.TransitionComplete", "Field.FinishTransition"}));
    // Asks just that progress was reported; how many steps there are and their values are left
    // open.
    EXPECT_FALSE(stepper->steps.empty());
    EXPECT_EQ(Snapshot(), (TreeSnapshot{{"Arena"}, {"Arena[Arena]"}, "Arena", "Arena"}));
    EXPECT_EQ(Nav().LastSceneName(), "Field");
}

// A system pop on the tree navigator succeeds at once instead of failing, so a caller may issue it
// without handling an error, and the tree stays as it was.
TEST_F(TreeLockTest, SystemPopDoesNothing) {
    auto task = Nav().PopSystemAsync();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(Snapshot(), _start);
}

}  // namespace
}  // namespace NavigationTest
