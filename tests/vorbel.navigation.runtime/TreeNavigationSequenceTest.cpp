// The tree navigator's hook orders, branch by branch: opening a branch over another (kept hidden),
// resuming it by popping back, reopening an existing page, discarding branches, and the way back
// to the root. One scenario, one row per operation, each row comparing the hooks, the history and
// what is on screen.
#include <algorithm>
#include <functional>

#include "tests/vorbel.navigation.runtime/TreeNavigationTestSupport.h"

namespace NavigationTest {
namespace {

using platform::Task;

// Branches sit in the Page layer and leaves in the Popup layer, so OnScreen, which walks pages
// first, lists "Shop" before "ShopPopup" in the rows below.
Configuration PageConfig(const std::string& name) {
    return Configuration::Builder().SetName(name, true).SetLayer(ContentLayer::Page).Build();
}
Configuration PopupConfig(const std::string& name) {
    return Configuration::Builder().SetName(name, true).SetLayer(ContentLayer::Popup).Build();
}

// The name is taken by value because the row lambdas pass a literal: a reference would bind to a
// temporary string that dies when the lambda returns, while the coroutine may still need it. With
// pop false the branch being left stays in the history; with true it is dropped, so Home, Shop
// becomes Home, Event.
Task<void> Branch(TreeNavigation& nav, std::string name, bool pop) {
    co_await nav.PushBranchAsync<ViewController>(PageConfig(name), pop);
}
// A leaf belongs to the branch on top and does not enter BranchHistory, so rows that push one
// expect the same history as the row before.
Task<void> Leaf(TreeNavigation& nav, std::string name) {
    co_await nav.PushLeafAsync<ViewController>(PopupConfig(name));
}
Task<void> Change(TreeNavigation& nav, std::string name) {
    co_await nav.ChangeBranch<ViewController>(PageConfig(name));
}
// Takes off the topmost entry, whatever its kind: with EventPopup over Event the first call
// removes the leaf and keeps the history, and the second removes the page and brings Shop back.
Task<void> Pop(TreeNavigation& nav) {
    co_await nav.PopAsync(true, TransitionType::None);
}
Task<void> Root(TreeNavigation& nav) {
    co_await nav.GoBackRoot<ViewController>(TransitionType::None);
}

// One operation and the full state expected after it. The action is a function rather than a ready
// task, so that the operation is created only once the rows before it have finished.
struct Row {
    const char* step;
    std::function<Task<void>(TreeNavigation&)> action;
    // Compared in exact order, and shared with non-view records such as "Assets.UnloadUnused".
    Lines hooks;
    Lines history;
    Lines onScreen;
};

class TreeSequenceTest : public TreeFixture {
protected:
    // The base SetUp comes first because it creates the navigator that ChangeSceneNow uses. The
    // hooks of opening Lobby are thrown away at the end, so the first row starts with Shop.Awake
    // and not with Home's own opening.
    void SetUp() override {
        TreeFixture::SetUp();
        for (const char* name : {"Home", "Shop", "Event"}) RegisterView<TestPage>(name);
        for (const char* name : {"HomePopup", "ShopPopup", "EventPopup"}) RegisterView<TestPopup>(name);
        RegisterSceneWithRoot("Lobby", "Home");
        ChangeSceneNow("Lobby");
        Step();
        TakeHooks();
    }
    // Runs each action to its end on the same navigator and compares the results. The checks are
    // EXPECTs, so a mismatch is reported under its step name and the later rows still run.
    void RunRows(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.step);
            Finish(row.action(Nav()));
            // Must come before TakeHooks, or the Destroy lines would be counted in the next row.
            Step(2);  // end-of-frame destroys, requested unloads
            EXPECT_EQ(TakeHooks(), row.hooks);
            EXPECT_EQ(Nav().GetTree().BranchHistory, row.history);
            EXPECT_EQ(OnScreen(), row.onScreen);
            // A finished operation must also leave the navigator idle, with every transition lock
            // given back.
            EXPECT_FALSE(Nav().IsWorking());
            EXPECT_EQ(Nav().TransitionLockCount(), 0);
        }
    }
};

// The rows form one chain and cannot be reordered or run alone: ShopPopup reappears when Event is
// popped only because an earlier row pushed it and a later one kept Shop's branch.
TEST_F(TreeSequenceTest, SwitchingResumingAndDiscardingBranches) {
    // A discarded view logs Pop without Hide, and its Destroy follows the new page's
    // TransitionComplete, while a view popped with PopAsync logs Hide, Pop and PopComplete.
    // Reopening Event shows no Awake, since the object is reused, and moves it to the end: Home,
    // Event, Shop becomes Home, Shop, Event. ChangeBranch instead pops the hidden Shop first and
    // builds a new one.
    RunRows({
        {"open Shop over Home: Home is backgrounded and hidden",
         [](auto& n) { return Branch(n, "Shop", false); },
         {"Shop.Awake", "Shop.Prepare", "Home.Background(Shop)", "Shop.Push", "Shop.Show",
          "Shop.TransitionComplete"},
         {"Home", "Shop"},
         {"Shop"}},
        {"a leaf on Shop",
         [](auto& n) { return Leaf(n, "ShopPopup"); },
         {"ShopPopup.Awake", "ShopPopup.Prepare", "ShopPopup.Push", "ShopPopup.Show",
          "ShopPopup.TransitionComplete"},
         {"Home", "Shop"},
         {"Shop", "ShopPopup"}},
        {"switch to Event: Shop and its leaf are kept, hidden",
         [](auto& n) { return Branch(n, "Event", false); },
         {"Event.Awake", "Event.Prepare", "Shop.Background(Event)", "Event.Push", "Event.Show",
          "Event.TransitionComplete"},
         {"Home", "Shop", "Event"},
         {"Event"}},
        {"a leaf on Event",
         [](auto& n) { return Leaf(n, "EventPopup"); },
         {"EventPopup.Awake", "EventPopup.Prepare", "EventPopup.Push", "EventPopup.Show",
          "EventPopup.TransitionComplete"},
         {"Home", "Shop", "Event"},
         {"Event", "EventPopup"}},
        {"pop the leaf: the page comes back before the leaf hides",
         [](auto& n) { return Pop(n); },
         {"Event.Foregrounding(EventPopup)", "Event.Foreground(EventPopup)", "EventPopup.Hide",
          "EventPopup.Pop", "EventPopup.PopComplete", "EventPopup.Destroy"},
         {"Home", "Shop", "Event"},
         {"Event"}},
        {"pop Event's page: Shop resumes with its leaf",
         [](auto& n) { return Pop(n); },
         {"Shop.Foregrounding(Event)", "Shop.Foreground(Event)", "Event.Hide", "Event.Pop",
          "Event.PopComplete", "Event.Destroy"},
         {"Home", "Shop"},
         {"Shop", "ShopPopup"}},
        {"switch to Event discarding Shop",
         [](auto& n) { return Branch(n, "Event", true); },
         {"Event.Awake", "Event.Prepare", "ShopPopup.Pop", "Shop.Pop", "Event.Push", "Event.Show",
          "Event.TransitionComplete", "ShopPopup.Destroy", "Shop.Destroy"},
         {"Home", "Event"},
         {"Event"}},
        {"a leaf on Event again",
         [](auto& n) { return Leaf(n, "EventPopup"); },
         {"EventPopup.Awake", "EventPopup.Prepare", "EventPopup.Push", "EventPopup.Show",
          "EventPopup.TransitionComplete"},
         {"Home", "Event"},
         {"Event", "EventPopup"}},
        {"open Shop again, new",
         [](auto& n) { return Branch(n, "Shop", false); },
         {"Shop.Awake", "Shop.Prepare", "Event.Background(Shop)", "Shop.Push", "Shop.Show",
          "Shop.TransitionComplete"},
         {"Home", "Event", "Shop"},
         {"Shop"}},
        {"reopen Event: the same page object, its leaf dropped, popped and pushed again",
         [](auto& n) { return Branch(n, "Event", false); },
         {"Event.Prepare", "EventPopup.Pop", "Event.Pop", "Shop.Background(Event)", "Event.Push",
          "Event.Show", "Event.TransitionComplete", "EventPopup.Destroy"},
         {"Home", "Shop", "Event"},
         {"Event"}},
        {"change branch to Shop: every branch but the root goes",
         [](auto& n) { return Change(n, "Shop"); },
         {"Shop.Pop", "Shop.Awake", "Shop.Prepare", "Shop.Push", "Shop.Show", "Event.Pop",
          "Shop.TransitionComplete", "Shop.Destroy", "Event.Destroy", "Assets.UnloadUnused"},
         {"Home", "Shop"},
         {"Shop"}},
        {"back to the root",
         [](auto& n) { return Root(n); },
         {"Shop.Hide", "Shop.Pop", "Home.Foregrounding(Shop)", "Home.Foreground(Shop)", "Shop.Destroy"},
         {"Home"},
         {"Home"}},
    });
    // The history alone would not show a branch left registered by mistake, so the end state is
    // also checked for a single branch with one entry, and for Home as both root and top.
    EXPECT_EQ(Snapshot(), (TreeSnapshot{{"Home"}, {"Home[Home]"}, "Home", "Home"}));
    // A line of each kind, as the operations wrote them.
    for (const char* line :
         {"[V] [TreeNavigation] ChangeScene : Lobby from :None",
          "[V] [TreeNavigation] Push Branch to Shop from Home",
          "[V] [TreeNavigation] Push Leaf : ShopPopup, from : Shop",
          "[V] [TreeNavigation] Change Branch to Shop from Event", "[V] [TreeNavigation] Go back root(Home)",
          "[V] [TreeNavigation] Pop : EventPopup"})
        EXPECT_NE(std::find(_logLines.begin(), _logLines.end(), line), _logLines.end()) << line;
}

}  // namespace
}  // namespace NavigationTest
