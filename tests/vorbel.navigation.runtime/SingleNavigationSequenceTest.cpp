// The hook order of every navigator operation, recorded and compared as tables.
#include "tests/vorbel.navigation.runtime/NavigationTestSupport.h"

namespace NavigationTest {
namespace {

// Runs navigator operations on small registered scenes and compares the lines recorded by the test
// views, the scene and the asset unload with literal tables, so a hook that moves, repeats or goes
// missing fails the test. A test brings up a scene with ChangeSceneNow, drops those lines with
// TakeHooks, performs its operation and takes the hooks again. Destroy lines appear once the frame
// ends, so tests that expect them call Step before taking the hooks. Navigator events join the
// tables in tests that call Events, and at those points the stack names, parents and log lines are
// checked as well.
class SequenceTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        for (const char* name : {"Root", "A", "B", "C", "X"}) RegisterView<TestPage>(name);
        RegisterView<TestPopup>("PopupA");
        RegisterView<TestSystemDialog>("Alert");
        RegisterSceneWithRoot("Title", "Root");
        RegisterSceneWithRoot("Game", "A");
        RegisterSceneWithRoot("Blank", "");
    }
    // Writes the navigator's events into the same record as the view hooks, so a table also fixes
    // the order between the two, such as Event.Push(Root) before Root.Push. Tests that do not call
    // it have tables without Event lines.
    void Events() {
        _events.push_back(Nav().Push.Subscribe(
            [](const std::string& n, ViewController*) { Record("Event.Push(" + n + ")"); }));
        _events.push_back(Nav().Pushed.Subscribe(
            [](const std::string& n, ViewController*) { Record("Event.Pushed(" + n + ")"); }));
        _events.push_back(Nav().Showed.Subscribe(
            [](const std::string& n, ViewController*) { Record("Event.Showed(" + n + ")"); }));
        _events.push_back(
            Nav().Popped.Subscribe([](const std::string& n) { Record("Event.Popped(" + n + ")"); }));
    }
    // Held by the fixture so the subscriptions last beyond Events() and through the test body.
    std::vector<platform::Subscription> _events;
};

TEST_F(SequenceTest, SceneChangeLoadsTheSceneAndPushesItsRootView) {
    // Subscribed before the scene change so that the events of the root view's own push are
    // recorded too.
    Events();
    ChangeSceneNow("Title");
    Step();  // end-of-frame destroys
    EXPECT_EQ(TakeHooks(), (Lines{
                               "Assets.UnloadUnused",
                               "Scene.Build(Title)",
                               "Title.Initialize",
                               "Root.Awake",
                               "Root.Prepare",
                               "Event.Push(Root)",
                               "Root.Push",
                               "Event.Pushed(Root)",
                               "Root.Show",
                               "Event.Showed(Root)",
                               "Root.TransitionComplete",
                               "Title.FinishTransition",
                           }));
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root"}));
    auto* root = Nav().GetViewController<TestPage>("Root");
    // Asserted rather than expected, because the lines below dereference root.
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->Pushed());
    EXPECT_TRUE(root->Showed());
    EXPECT_EQ(root->Navigation, &Nav());
    EXPECT_EQ(root->GetNode().Parent(), &Nav().GetLayerTransform(ContentLayer::Page));

    // The next scene change releases the old views (forced hidden, not hidden) before loading.
    ChangeSceneNow("Game");
    Step();
    // Root gets Pop but neither Hide nor PopComplete, unlike a view taken off by a normal pop. Its
    // Destroy has to come before Scene.Build(Game), so the old view is gone by the time the new
    // scene is built.
    EXPECT_EQ(TakeHooks(), (Lines{
                               "Root.Pop",
                               "Event.Popped(Root)",
                               "Assets.UnloadUnused",
                               "Root.Destroy",
                               "Scene.Build(Game)",
                               "Game.Initialize",
                               "A.Awake",
                               "A.Prepare",
                               "Event.Push(A)",
                               "A.Push",
                               "Event.Pushed(A)",
                               "A.Show",
                               "Event.Showed(A)",
                               "A.TransitionComplete",
                               "Game.FinishTransition",
                           }));
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"A"}));
}

TEST_F(SequenceTest, SceneWithoutRootViewLeavesAnEmptyStack) {
    ChangeSceneNow("Title");
    // Uses a fade so that the lock count and touch lock below are read after a transition has run
    // and let go of them.
    ChangeSceneNow("Blank", TransitionType::Fade);
    EXPECT_TRUE(Nav().ViewStackNames().empty());
    EXPECT_EQ(Nav().GetTopViewName(), "None");
    EXPECT_EQ(Nav().TransitionLockCount(), 0);
    EXPECT_FALSE(Nav().IsTouchLocked());
}

TEST_F(SequenceTest, PushAndPopOfAPopupOverThePage) {
    ChangeSceneNow("Title");
    TakeHooks();
    // Subscribed after the scene change, so Root's push events stay out of the table for the
    // popup.
    Events();
    auto* popup = PushNow<TestPopup>("PopupA", ContentLayer::Popup);
    ASSERT_NE(popup, nullptr);
    // The covered page hears Background with the name of the newcomer before PopupA is even awake.
    EXPECT_EQ(TakeHooks(), (Lines{
                               "Root.Background(PopupA)",
                               "PopupA.Awake",
                               "PopupA.Prepare",
                               "Event.Push(PopupA)",
                               "PopupA.Push",
                               "Event.Pushed(PopupA)",
                               "PopupA.Show",
                               "Event.Showed(PopupA)",
                               "PopupA.TransitionComplete",
                           }));
    EXPECT_EQ(popup->GetNode().Parent(), &Nav().GetLayerTransform(ContentLayer::Popup));
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root", "PopupA"}));
    EXPECT_TRUE(Nav().IsTopMostView("PopupA"));

    // The true asks for the view below to be restored, which produces the two Foreground lines;
    // PopNow(false) leaves them out.
    PopNow(true);
    // Ends the frame so that PopupA.Destroy is recorded; without it the table would stop at
    // PopComplete.
    Step();
    // The view below comes back before the popped view hides; pop complete follows the despawn.
    EXPECT_EQ(TakeHooks(), (Lines{
                               "Root.Foregrounding(PopupA)",
                               "Root.Foreground(PopupA)",
                               "PopupA.Hide",
                               "PopupA.Pop",
                               "Event.Popped(PopupA)",
                               "PopupA.PopComplete",
                               "PopupA.Destroy",
                           }));
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root"}));
}

TEST_F(SequenceTest, PopWithoutRestoreLeavesTheViewBelowAlone) {
    ChangeSceneNow("Title");
    PushNow<TestPage>("A");
    TakeHooks();
    PopNow(false);
    // Neither Foreground line for Root, since restore was false. A.Destroy is absent because no
    // Step ran, and the popped event because Events was not called.
    EXPECT_EQ(TakeHooks(), (Lines{"A.Hide", "A.Pop", "A.PopComplete"}));
}

// With Root and A on the stack, pushing B sends Background(B) to Root, although A is the view
// directly beneath B. A hears nothing about B.
TEST_F(SequenceTest, OnlyTheBottomViewIsBackgrounded) {
    ChangeSceneNow("Title");
    PushNow<TestPage>("A");
    TakeHooks();
    PushNow<TestPage>("B");
    // Kept in a local because TakeHooks empties the record and two checks need the same lines.
    const Lines hooks = TakeHooks();
    EXPECT_EQ(hooks.front(), "Root.Background(B)");
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "A.Background(B)"), 0);
}

// In this navigator the named view goes as well. From Root, X, A, B, popping to X leaves Root
// alone: B and A above it get a bare Pop, while X goes through Hide, Pop and PopComplete like the
// top view of a normal pop.
TEST_F(SequenceTest, PopToReleasesEverythingAboveAndThenTheNamedView) {
    ChangeSceneNow("Title");
    for (const char* name : {"X", "A", "B"}) PushNow<TestPage>(name);
    TakeHooks();
    auto task = Nav().PopToAsync("X", true, TransitionType::None);
    ASSERT_TRUE(Run(task));
    task.GetResult();
    // The three destroys come together at the end of the frame, in the order the views were
    // released: B, A, X.
    Step();
    EXPECT_EQ(TakeHooks(), (Lines{
                               "B.Pop",
                               "A.Pop",
                               "Root.Foregrounding(X)",
                               "Root.Foreground(X)",
                               "X.Hide",
                               "X.Pop",
                               "X.PopComplete",
                               "B.Destroy",
                               "A.Destroy",
                               "X.Destroy",
                           }));
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root"}));
}

TEST_F(SequenceTest, GoBackRootReleasesEverythingAboveTheRoot) {
    ChangeSceneNow("Title");
    for (const char* name : {"A", "B", "C"}) PushNow<TestPage>(name);
    TakeHooks();
    auto task = Nav().GoBackRoot<TestPage>(TransitionType::None);
    ASSERT_TRUE(Run(task));
    TestPage* root = task.GetResult();
    Step();
    // No view is hidden here: even C, which was on top, gets just Pop. Root's two Foreground hooks
    // name C, the view that covered the screen, and not A, its neighbour on the stack.
    EXPECT_EQ(TakeHooks(), (Lines{
                               "C.Pop",
                               "B.Pop",
                               "A.Pop",
                               "Root.Foregrounding(C)",
                               "Root.Foreground(C)",
                               "C.Destroy",
                               "B.Destroy",
                               "A.Destroy",
                           }));
    EXPECT_EQ(root, Nav().GetViewController<TestPage>("Root"));
    EXPECT_TRUE(root->Showed());
    // Searched for rather than compared with the whole log, because the scene change and the three
    // pushes have logged their own lines before it.
    EXPECT_TRUE(std::find(_logLines.begin(), _logLines.end(), "[V] [SingleNavigation] Go back Main(Root)") !=
                _logLines.end());
}

// A mismatched result type does not undo the push: A is a page, so asking for a PopupController
// yields null while the view stays registered and can be found under its real type.
TEST_F(SequenceTest, ResultTypeIsNoneWhenTheViewIsNotOfThatType) {
    ChangeSceneNow("Title");
    auto task = Nav().PushAsync<PopupController>(MakeConfig("A"));
    ASSERT_TRUE(Run(task));
    EXPECT_EQ(task.GetResult(), nullptr);
    EXPECT_NE(Nav().GetViewController<PageController>("A"), nullptr);
    EXPECT_EQ(Nav().GetViewController<PopupController>("A"), nullptr);
}

TEST_F(SequenceTest, SystemDialogsLiveOnTheirOwnStackAndSurviveSceneChanges) {
    ChangeSceneNow("Title");
    auto* alert = PushNow<TestSystemDialog>("Alert", ContentLayer::System);
    ASSERT_NE(alert, nullptr);
    // The dialog is absent from the view stack, from GetViewController and from the top-most
    // check, so Root still counts as the top view while Alert is open.
    EXPECT_EQ(Nav().SystemStackNames(), (Lines{"Alert"}));
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root"}));
    EXPECT_EQ(Nav().GetViewController<SystemDialogController>("Alert"), nullptr);
    EXPECT_TRUE(Nav().IsTopMostView("Root"));
    EXPECT_EQ(alert->GetNode().Parent(), &Nav().GetLayerTransform(ContentLayer::System));

    ChangeSceneNow("Game");
    EXPECT_EQ(Nav().SystemStackNames(), (Lines{"Alert"}));
    EXPECT_TRUE(alert->Pushed());
    // Drops the lines of the dialog's push and of both scene changes, leaving those of the system
    // pop for the table below.
    TakeHooks();

    auto pop = Nav().PopSystemAsync();
    ASSERT_TRUE(Run(pop));
    pop.GetResult();
    EXPECT_EQ(TakeHooks(), (Lines{"Alert.Hide", "Alert.Pop", "Alert.PopComplete"}));
    EXPECT_TRUE(Nav().SystemStackNames().empty());
}

TEST_F(SequenceTest, LogLinesOfTheOperations) {
    ChangeSceneNow("Title");
    PushNow<TestPage>("A");
    PopNow();
    // Compared as a whole, so it also proves that a scene change logs one line and no separate
    // Push line for its root view.
    const Lines expected{
        "[V] [SingleNavigation] ChangeScene : Title",
        "[V] [SingleNavigation] Push : A",
        "[V] [SingleNavigation] Pop : A",
    };
    EXPECT_EQ(_logLines, expected);
}

}  // namespace
}  // namespace NavigationTest
