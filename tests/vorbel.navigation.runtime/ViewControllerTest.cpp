// Views on their own and under the navigator: sub-views, show/hide guards, cancellation, streams,
// the page background and popup end codes.
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/vorbel.navigation.runtime/NavigationTestSupport.h"
#include "vorbel.navigation.runtime/ViewControllerElement.h"
#include "vorbel.navigation.runtime/ViewControllerExtension.h"

namespace NavigationTest {
namespace {

using platform::Node;

// A page that tries to attach its first sub-view twice.
class DoubleAttachPage : public TestPage {
protected:
    // The base Awake has to run first, since it is what makes the sub-views available; the extra
    // AddSubView then repeats an attachment already made.
    void Awake() override {
        TestPage::Awake();
        if (auto subs = SubViews(); !subs.empty()) AddSubView(*subs.front());
    }
};

// A popup whose close button is a child button.
class ClosablePopup : public TestPopup {
protected:
    // Without a child named "Close" the popup simply gets no close button.
    void Awake() override {
        TestPopup::Awake();
        if (auto* close = GetNode().FindChild("Close"))
            SetCloseButton(*close->GetComponent<platform::Button>());
    }
};

class ViewTest : public NavigationFixture {
protected:
    // Each test starts in Title with Root shown and an empty hook log. Game is registered as well
    // so that a test has another scene to change to.
    void SetUp() override {
        NavigationFixture::SetUp();
        RegisterView<TestPage>("Root");
        RegisterView<TestPopup>("PopupA");
        RegisterSceneWithRoot("Title", "Root");
        RegisterSceneWithRoot("Game", "Root");
        ChangeSceneNow("Title");
        TakeHooks();
    }
    // Returns the hook names of one view with the prefix cut off, so "PopupA.Pop" becomes "Pop".
    // The whole log is drained, including other views' lines, so a second call for another view
    // would find nothing.
    Lines HooksOf(const std::string& who) {
        Lines out;
        for (const auto& line : TakeHooks())
            if (line.rfind(who + ".", 0) == 0) out.push_back(line.substr(who.size() + 1));
        return out;
    }
};

// The flag is set while the template is being built, before the host is pushed, so it is in place
// when the push decides whether to show the sub-view.
void AddSubView(Node& parent, const std::string& name, bool showOnPushed) {
    auto child = parent.CreateChild(name);
    child->AddComponent<TestSubView>()->isShowOnPushed = showOnPushed;
}

// Sub-views receive their host's hooks in the same order; the flag only removes the Show and Hide
// pair.
TEST_F(ViewTest, SubViewsFollowTheirParentUnlessTheyOptOutOfShowing) {
    RegisterView<TestPage>("Host", [](Node& n) {
        AddSubView(n, "Shown", true);
        auto panel = n.CreateChild("Panel");  // plain nodes are searched through
        AddSubView(*panel, "Quiet", false);
    });
    auto* host = PushNow<TestPage>("Host");
    ASSERT_EQ(host->SubViews().size(), 2u);
    PopNow(false);
    // Taken once and filtered twice below, because HooksOf would lose the second view's lines.
    const Lines hooks = TakeHooks();
    // Awake and Destroy are left out: they come from the life of the node, not from the parent
    // passing its hooks on.
    auto of = [&](const std::string& who) {
        Lines out;
        for (const auto& l : hooks)
            if (l.rfind(who + ".", 0) == 0 && l != who + ".Awake" && l != who + ".Destroy")
                out.push_back(l.substr(who.size() + 1));
        return out;
    };
    // Transition complete is the navigator's word to its own view only.
    EXPECT_EQ(of("Shown"), (Lines{"Prepare", "Push", "Show", "Hide", "Pop", "PopComplete"}));
    // A sub-view that was not shown has nothing to hide, so Hide is missing along with Show.
    EXPECT_EQ(of("Quiet"), (Lines{"Prepare", "Push", "Pop", "PopComplete"}));
}

// An element built with true cuts off everything beneath it, even "Hidden" two levels down, while
// one built with false leaves its subtree in the search. The search also stops at a sub-view, so
// Inner belongs to Outer and the host counts only Counted and Outer.
TEST_F(ViewTest, IgnoredSubtreesAndSubViewsOfSubViewsAreNotTheParents) {
    RegisterView<TestPage>("Host", [](Node& n) {
        auto ignored = n.CreateChild("Ignored");
        ignored->AddComponent<ViewControllerElement>(true);
        AddSubView(*ignored->CreateChild("Deep"), "Hidden", true);
        auto managed = n.CreateChild("Managed");
        managed->AddComponent<ViewControllerElement>(false);
        AddSubView(*managed, "Counted", true);
        auto outer = n.CreateChild("Outer");
        AddSubView(*outer, "Inner", true);  // added first: its own sub-views are found by itself
        outer->AddComponent<TestSubView>();
    });
    auto* host = PushNow<TestPage>("Host");
    std::vector<std::string> names;
    for (auto* s : host->SubViews()) names.push_back(s->GetNode().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Counted", "Outer"}));
    auto* outer = host->GetNode().FindChild("Outer")->GetComponent<TestSubView>();
    ASSERT_EQ(outer->SubViews().size(), 1u);
    EXPECT_EQ(outer->SubViews().front()->GetNode().Name(), "Inner");
}

// The second attachment is refused with a warning and not an exception, and the list keeps its
// single entry.
TEST_F(ViewTest, AttachingASubViewTwiceWarnsAndKeepsOne) {
    RegisterView<DoubleAttachPage>("Host", [](Node& n) { AddSubView(n, "Child", true); });
    auto* host = PushNow<DoubleAttachPage>("Host");
    EXPECT_EQ(host->SubViews().size(), 1u);
    EXPECT_EQ(WarningsAndErrors(), (Lines{"[W] [ViewController] Child is already attached!"}));
}

// Root is already shown, so ShowAsync returns a finished task without needing a frame. The first
// HideAsync does real work and must be run, and the one after it is again finished at once.
TEST_F(ViewTest, ShowOnAShownViewAndHideOnAHiddenViewRunNoHook) {
    auto* root = Nav().GetViewController<TestPage>("Root");
    auto show = root->ShowAsync();
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_TRUE(TakeHooks().empty());
    auto hide = root->HideAsync();
    ASSERT_TRUE(Run(hide));
    EXPECT_EQ(TakeHooks(), (Lines{"Root.Hide"}));
    auto again = root->HideAsync();
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_TRUE(TakeHooks().empty());
    EXPECT_FALSE(root->Showed());
}

// A popped view cancels the work tied to its old token, but asking for a token afterwards gives
// one that is not cancelled.
TEST_F(ViewTest, PopCancelsTheTokenAndTheNextUseMakesAFreshOne) {
    auto* popup = PushNow<TestPopup>("PopupA", ContentLayer::Popup);
    // This copy stays tied to the source in use before the pop, which is what lets the test tell
    // it from the later token.
    platform::CancellationToken before = popup->Token();
    int popped = 0, completed = 0;
    auto sub =
        popup->OnPopAsObservable().Subscribe([&](const platform::Unit&) { ++popped; }, [&] { ++completed; });
    // The popup pointer stays usable after this call because the node is destroyed only when the
    // next frame ends; the pop stream likewise emits here but completes at destruction.
    PopNow();
    EXPECT_TRUE(before.IsCancellationRequested());
    EXPECT_FALSE(popup->Token().IsCancellationRequested());
    EXPECT_EQ(popped, 1);
    EXPECT_EQ(completed, 0);
    Step();  // destroyed at the end of the frame
    EXPECT_EQ(completed, 1);
}

// Both ways of hiding feed the same stream: ForceHide gives the first emission and HideAsync the
// second. The value 2 comes after the first hide, so TakeUntilHid has already ended and only 1 is
// seen.
TEST_F(ViewTest, HideStreamEmitsOnHideAndOnForceHideAndEndsTakeUntilHid) {
    auto* root = Nav().GetViewController<TestPage>("Root");
    platform::Subject<int> source;
    std::vector<int> seen;
    bool done = false;
    auto sub = ViewControllerExtension::TakeUntilHid(source.AsObservable(), *root)
                   .Subscribe([&](const int& v) { seen.push_back(v); }, [&] { done = true; });
    int hides = 0;
    auto count = root->OnHideAsObservable().Subscribe([&](const platform::Unit&) { ++hides; });
    source.OnNext(1);
    root->ForceHide();
    source.OnNext(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(done);
    // Needed before HideAsync, which would run no hook on a view that is already hidden.
    root->ForceShow();
    auto hide = root->HideAsync();
    ASSERT_TRUE(Run(hide));
    EXPECT_EQ(hides, 2);
}

// The page finds its background by the child name "Background" and switches it along with its own
// showing.
TEST_F(ViewTest, PageBackgroundIsShownOnlyWhileThePageIsShown) {
    RegisterView<TestPage>("WithBackground", [](Node& n) { n.CreateChild("Background"); });
    auto* page = PushNow<TestPage>("WithBackground");
    Node* background = page->GetNode().FindChild("Background");
    EXPECT_TRUE(background->activeSelf());
    auto hide = page->HideAsync();
    ASSERT_TRUE(Run(hide));
    EXPECT_FALSE(background->activeSelf());
}

// A popup ends with the code set before its pop, or with Close when none was set. Both waits must
// get the same code, whichever was requested first.
TEST_F(ViewTest, PopupEndCodes) {
    struct Case {
        std::optional<DialogResult> set;
        DialogResult expected;
    };
    for (const Case& c : {Case{std::nullopt, DialogResult::Close}, Case{DialogResult::Ok, DialogResult::Ok},
                          Case{DialogResult::Cancel, DialogResult::Cancel},
                          Case{DialogResult::Other1, DialogResult::Other1}}) {
        auto* popup = PushNow<TestPopup>("PopupA", ContentLayer::Popup);
        auto first = popup->WaitForPopAsync();
        auto second = popup->WaitForPopAsync();  // the same pending promise
        if (c.set) popup->SetResult(*c.set);
        PopNow();
        ASSERT_TRUE(first.IsCompleted());
        ASSERT_TRUE(second.IsCompleted());
        EXPECT_EQ(first.GetResult(), c.expected);
        EXPECT_EQ(second.GetResult(), c.expected);
    }
}

// Pop complete settles the waits that exist at that moment. A wait requested later has no result
// to receive, so it stays pending until the popup is destroyed and then ends as cancelled.
TEST_F(ViewTest, EndCodeIsClearedByTheNextPushAndLateWaitsEndCancelledAtDestruction) {
    auto* popup = PushNow<TestPopup>("PopupA", ContentLayer::Popup);
    popup->SetResult(DialogResult::Ok);
    PopNow();
    auto late = popup->WaitForPopAsync();  // after pop complete: a new promise nobody settles
    EXPECT_FALSE(late.IsCompleted());
    Step(3);
    ASSERT_TRUE(late.IsCompleted());
    EXPECT_TRUE(late.IsCanceled());

    // The Ok set on the first popup must not leak into this use: nothing is set here, so the pop
    // ends with Close.
    auto* again = PushNow<TestPopup>("PopupA", ContentLayer::Popup);
    auto wait = again->WaitForPopAsync();
    PopNow();
    EXPECT_EQ(wait.GetResult(), DialogResult::Close);
}

// A scene change releases an open popup without Hide or PopComplete. As no pop complete settles
// the wait, it ends cancelled and does not report a result.
TEST_F(ViewTest, PopupOpenAcrossASceneChangeIsReleasedWithoutHideAndItsWaitIsCancelled) {
    auto* popup = PushNow<TestPopup>("PopupA", ContentLayer::Popup);
    auto wait = popup->WaitForPopAsync();
    // Drops the hooks of opening, so only those of the scene change are compared.
    TakeHooks();
    ChangeSceneNow("Game");
    const Lines hooks = HooksOf("PopupA");
    EXPECT_EQ(hooks, (Lines{"Pop", "Destroy"}));
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.IsCanceled());
}

// Press gives back no task to await, so the test runs the loop until the popup's own wait ends.
TEST_F(ViewTest, CloseButtonPopsThePopup) {
    RegisterView<ClosablePopup>("Closable", [](Node& n) {
        auto close = n.CreateChild("Close");
        close->AddComponent<platform::Image>();
        close->AddComponent<platform::Button>();
    });
    auto* popup = PushNow<ClosablePopup>("Closable", ContentLayer::Popup);
    auto wait = popup->WaitForPopAsync();
    popup->GetNode().FindChild("Close")->GetComponent<platform::Button>()->Press();
    ASSERT_TRUE(Run(wait));
    EXPECT_EQ(wait.GetResult(), DialogResult::Close);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"Root"}));
}

TEST_F(ViewTest, SortingOrderOverridesTheParentsOrder) {
    auto* root = Nav().GetViewController<TestPage>("Root");
    EXPECT_FALSE(root->GetCanvas()->overrideSorting);
    root->SetSortingOrder(7);
    EXPECT_TRUE(root->GetCanvas()->overrideSorting);
    EXPECT_EQ(root->GetSortingOrder(), 7);
}

// The template starts with an offset, a size and a doubled scale, so the test fails if spawning
// leaves them. Anchors from 0 to 1 with zero size and position make the view match its parent's
// rectangle.
TEST_F(ViewTest, SpawnedViewsFillTheirGroup) {
    RegisterView<TestPage>("Offset", [](Node& n) {
        n.Transform().anchoredPosition = {30, 40};
        n.Transform().sizeDelta = {10, 10};
        n.Transform().localScale = {2, 2, 2};
    });
    auto* page = PushNow<TestPage>("Offset");
    const auto& rect = page->GetNode().Transform();
    EXPECT_EQ(rect.anchorMin, (platform::Vector2{0, 0}));
    EXPECT_EQ(rect.anchorMax, (platform::Vector2{1, 1}));
    EXPECT_EQ(rect.sizeDelta, (platform::Vector2{0, 0}));
    EXPECT_EQ(rect.anchoredPosition, (platform::Vector2{0, 0}));
    EXPECT_EQ(rect.localScale, (platform::Vector3{1, 1, 1}));
}

// The newcomer gives way and the first navigator stays the instance; a step is needed because the
// removal is not checked until a frame has run.
TEST_F(ViewTest, SecondNavigatorRemovesItself) {
    auto extra = platform::Node::Create("Another");
    extra->AddComponent<SingleNavigation>(NavigationLayout{});
    Step();
    EXPECT_TRUE(extra->IsDestroyed());
    EXPECT_EQ(SingleNavigation::TryInstance(), &Nav());
}

}  // namespace
}  // namespace NavigationTest
