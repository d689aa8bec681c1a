// The routing facade over the navigator with a view set: names, templates, routes, waiting helpers.
#include <gtest/gtest.h>

#include "game/services/navigation/MessageBrokerHelper.h"
#include "game/services/navigation/NavigationHelper.h"
#include "platform/core/ThreadServices.h"
#include "platform/localization/Localization.h"
#include "tests/vorbel.navigation.runtime/NavigationTestSupport.h"
#include "vorbel.navigation.runtime/NetworkProgressController.h"
#include "vorbel.navigation.runtime/ParametersPool.h"
#include "vorbel.navigation.runtime/TransitionController.h"

namespace NavigationTest {
namespace {

using Helper::NavigationHelper;
using Helper::NavigationRoutes;
using Helper::NavigationViewSet;
using Helper::Page;
using Helper::ParameterKey;
using Helper::Popup;
using Helper::Scene;
using Helper::SystemPopup;

// Notes every parameter it is pushed with, as "Key=value" for the types the helpers pass.
template <typename Base>
class KeyRecorder : public Base {
protected:
    // The base runs first, so its own push line stands in the log before the key lines.
    void OnPush(const ParametersPtr& p) override {
        Base::OnPush(p);
        for (const auto& [key, value] : p->Entries()) {
            std::string text = "?";
            // The pointer form of any_cast gives null when the type differs, so nothing throws.
            // The match is exact: a string passed as const char* is recorded as "?".
            if (auto* b = std::any_cast<bool>(&value)) text = *b ? "true" : "false";
            if (auto* s = std::any_cast<std::string>(&value)) text = *s;
            // Gives lines such as "MessagePopup.Key(title=Quit?)", the form that KeysOf() takes
            // apart again.
            Record(this->Who() + ".Key(" + key + "=" + text + ")");
        }
    }
};
class MessagePopup : public KeyRecorder<TestPopup> {};
class AlertDialog : public KeyRecorder<TestSystemDialog> {};

// A scene controller whose root view comes from the route table.
class RoutedScene : public TestSceneController {
public:
    explicit RoutedScene(Scene scene) : _scene(scene) {}
    // Asks the route table instead of naming a page, so opening a scene in these tests also
    // exercises its route. For Blank the table has no root view.
    std::optional<Configuration> GetRootViewConfiguration() override {
        return NavigationRoutes::RootViewConfiguration(_scene);
    }

private:
    Scene _scene;
};

// Sets up the navigator with a view set, templates and scenes of its own. A view name goes through
// the view set to a template name, and the catalogue then builds the node for it. Test bodies
// start from Open() and then read the view stacks, the hook log or the injected names.
class HelperTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        auto viewSet = std::make_shared<NavigationViewSet>();
        // Template names differ from view names, so the view set is what picks them.
        viewSet->SetPage(Page::EntryPointPage, "Ui/Page/entry_point_page_page");
        viewSet->SetPage(Page::TitlePage, "Ui/Page/title_page_page");
        viewSet->SetPage(Page::GamePage, "Ui/Page/game_page_page");
        viewSet->SetPopup(Popup::PausePopup, "Ui/Popup/pause");
        viewSet->SetPopup(Popup::MessagePopup, "Ui/Popup/message");
        viewSet->SetSystemPopup(SystemPopup::Alert, "Ui/System/alert");
        // Has an entry and a registered template, but the node carries no popup controller. It
        // serves the test on failing operations.
        viewSet->SetPopup(Popup::TutorialPopup, "Ui/Popup/not_a_popup");
        // The callback receives each spawned view, and noting the names shows which views passed
        // through it and in what order.
        NavigationHelper::InstallViewSet(viewSet,
                                         [this](platform::Node& view) { _injected.push_back(view.Name()); });
        // The node name is the view name, not the template name, because the stacks and the hook
        // log are compared by it.
        RegisterNamed<TestPage>("Ui/Page/entry_point_page_page", "EntryPointPage");
        RegisterNamed<TestPage>("Ui/Page/title_page_page", "TitlePage");
        RegisterNamed<TestPage>("Ui/Page/game_page_page", "GamePage");
        RegisterNamed<TestPopup>("Ui/Popup/pause", "PausePopup");
        RegisterNamed<MessagePopup>("Ui/Popup/message", "MessagePopup");
        RegisterNamed<AlertDialog>("Ui/System/alert", "Alert");
        platform::TemplateCatalog::Register("Ui/Popup/not_a_popup",
                                            [] { return platform::Node::Create("Plain"); });
        for (Scene scene : {Scene::EntryPoint, Scene::Title, Scene::Game, Scene::Blank}) {
            // The scene is captured by value, since the callback runs when the scene is opened,
            // long after the loop variable has gone.
            platform::SceneManager::RegisterScene(Helper::ToString(scene), [scene](platform::Scene& s) {
                auto root = platform::Node::Create(Helper::ToString(scene));
                root->AddComponent<RoutedScene>(scene);
                s.AddRootNode(root);
            });
        }
    }
    void TearDown() override {
        platform::ThreadServices::ResetAll();
        NavigationFixture::TearDown();
    }
    // Registers a factory that builds a new node with one T on each spawn, so two pushes of the
    // same popup give two separate views. The node name is captured by value because the factory
    // outlives this call.
    template <typename T>
    void RegisterNamed(const std::string& templateName, const std::string& nodeName) {
        platform::TemplateCatalog::Register(templateName, [nodeName] {
            auto node = platform::Node::Create(nodeName);
            node->AddComponent<T>();
            return node;
        });
    }
    // Runs the scene change to its end, rethrows its failure if it had one, and drops the hook
    // lines it made. Tests that call it therefore start with an empty log.
    void Open(Scene scene) {
        auto task = NavigationRoutes::OpenSceneAsync(scene);
        ASSERT_TRUE(Run(task));
        task.GetResult();
        TakeHooks();
    }
    // Picks one view's parameter lines and strips them to "key=value". For "Alert.Key(ok=true)",
    // 18 characters long, the text starts at 5 + 5 = 10 and runs for 18 - 5 - 6 = 7 characters,
    // leaving "ok=true".
    Lines KeysOf(const Lines& hooks, const std::string& who) {
        Lines out;
        for (const auto& l : hooks)
            if (l.rfind(who + ".Key(", 0) == 0)
                out.push_back(l.substr(who.size() + 5, l.size() - who.size() - 6));
        return out;
    }
    std::vector<std::string> _injected;
};

TEST(NavigationNamesTest, NamesParseCaseSensitivelyAndNumbersParseAsTheirValue) {
    EXPECT_EQ(Helper::ToString(Scene::Blank), "Blank");
    EXPECT_EQ(Helper::ToString(Popup::ItemJokerPopup), "ItemJokerPopup");
    EXPECT_EQ(Helper::ToString(SystemPopup::CheatDetectPopup), "CheatDetectPopup");
    // A value without a name turns into its number instead of throwing.
    EXPECT_EQ(Helper::ToString(static_cast<Page>(9)), "9");
    struct Case {
        const char* text;
        std::optional<int> page;
    };
    // Numbers are taken as values with spaces around them ignored, and no check that such a page
    // exists, so "7" and "-1" parse. Names must match in case, and trailing characters, as in
    // "2x", spoil a number.
    for (const Case& c :
         {Case{"TitlePage", 1}, Case{"titlepage", std::nullopt}, Case{"GamePage", 2}, Case{"1", 1},
          Case{" 2 ", 2}, Case{"7", 7}, Case{"-1", -1}, Case{"2x", std::nullopt}, Case{"", std::nullopt},
          Case{"PausePopup", std::nullopt}}) {
        auto parsed = Helper::ParsePage(c.text);
        EXPECT_EQ(parsed.has_value(), c.page.has_value()) << c.text;
        if (parsed && c.page) {
            EXPECT_EQ(static_cast<int>(*parsed), *c.page) << c.text;
        }
    }
    EXPECT_TRUE(NavigationHelper::IsPage("TitlePage"));
    EXPECT_FALSE(NavigationHelper::IsPage("titlepage"));
    // None is itself a name of the popup enum, so it counts. Alert belongs to the system popups
    // and does not.
    EXPECT_TRUE(NavigationHelper::IsPopup("None"));
    EXPECT_FALSE(NavigationHelper::IsPopup("Alert"));
}

// The suffix is added even though the name already ends in Page, which doubles the word: TitlePage
// becomes title_page and then title_page_page.
TEST(NavigationNamesTest, PageTemplateNamesAreSnakeCaseWithAPageSuffix) {
    EXPECT_EQ(NavigationHelper::ToPageTemplateName(Page::EntryPointPage), "entry_point_page_page");
    EXPECT_EQ(NavigationHelper::ToPageTemplateName(Page::TitlePage), "title_page_page");
    EXPECT_EQ(NavigationHelper::ToPageTemplateName(Page::GamePage), "game_page_page");
}

TEST(NavigationViewSetTest, TemplatesByPagePopupAndSystemNames) {
    NavigationViewSet set;
    set.SetPage(Page::TitlePage, "title");
    set.SetPopup(Popup::None, "none_popup");
    // Set() finds out by itself which kind of view a name belongs to, and returns false for a name
    // that fits none.
    EXPECT_TRUE(set.Set("Alert", "alert"));
    EXPECT_TRUE(set.Set("PausePopup", "pause"));
    EXPECT_FALSE(set.Set("Nothing", "x"));
    EXPECT_EQ(set.GetTemplate("TitlePage"), "title");
    EXPECT_EQ(set.GetTemplate("1"), "title");  // a number parses as a page first
    // A valid page for which no template was set gives no value, just like the unknown name at the
    // end.
    EXPECT_EQ(set.GetTemplate("GamePage"), std::nullopt);
    EXPECT_EQ(set.GetTemplate("None"), "none_popup");
    EXPECT_EQ(set.GetTemplate("PausePopup"), "pause");
    EXPECT_EQ(set.GetTemplate("Alert"), "alert");
    EXPECT_EQ(set.GetTemplate("titlepage"), std::nullopt);
}

TEST(NavigationRoutesTest, SceneRoutes) {
    struct Case {
        Scene scene;
        const char* root;
        TransitionType open;
        // Whether opening the scene hands over an empty parameter bag; among these routes just
        // Game does.
        bool bag;
    };
    for (const Case& c : {Case{Scene::EntryPoint, "EntryPointPage", TransitionType::Fade, false},
                          Case{Scene::Title, "TitlePage", TransitionType::Fade, false},
                          Case{Scene::Game, "GamePage", TransitionType::Fade, true},
                          Case{Scene::Blank, "", TransitionType::None, false}}) {
        const auto& route = NavigationRoutes::ForScene(c.scene);
        EXPECT_EQ(route.openWith, c.open);
        EXPECT_EQ(route.passesEmptyParameters, c.bag);
        auto root = NavigationRoutes::RootViewConfiguration(c.scene);
        EXPECT_EQ(root.has_value(), *c.root != '\0');
        if (root) {
            EXPECT_EQ(root->Name(), c.root);
            // The route knows the page name alone and uses it as the template name too. The view
            // set puts the real template in its place when the page is spawned.
            EXPECT_EQ(root->TemplateName(), c.root);
            EXPECT_EQ(root->Layer(), ContentLayer::Page);
            // The root page appears without a transition of its own, even where the scene itself
            // opens with a fade.
            EXPECT_EQ(root->GetTransitionType(), TransitionType::None);
        }
    }
}

// Walks through the four scenes in turn. Each opening replaces the whole view stack, so the root
// page of the scene before must be gone.
TEST_F(HelperTest, TheRoadThroughTheScenesSpawnsEachRootPageFromTheViewSet) {
    Open(Scene::EntryPoint);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"EntryPointPage"}));
    Open(Scene::Title);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"TitlePage"}));
    EXPECT_TRUE(NavigationHelper::IsTopMostView(Page::TitlePage));
    Open(Scene::Game);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"GamePage"}));
    Open(Scene::Blank);
    EXPECT_TRUE(Nav().ViewStackNames().empty());
    // One entry per root page, in opening order; Blank has no root and adds none.
    EXPECT_EQ(_injected, (std::vector<std::string>{"EntryPointPage", "TitlePage", "GamePage"}));
    // Bags taken from the pool along the way, such as the one the Game route passes, must have
    // been given back.
    EXPECT_EQ(VorbelGames::Navigation::ParametersPool::CountActive(), 0u);
}

TEST_F(HelperTest, SpawningTakesAtLeastOneFrame) {
    Open(Scene::Title);
    auto push = NavigationHelper::PushPopupAsync(Popup::PausePopup, nullptr);
    // Looks for the popup's Awake line in the log, the sign that its node has been built.
    auto spawned = [&] {
        const Lines& hooks = HookLog();
        return std::find(hooks.begin(), hooks.end(), "PausePopup.Awake") != hooks.end();
    };
    // No frame has run since the push, so neither the task nor the spawn may be finished. A caller
    // cannot expect to find the popup right after pushing it.
    EXPECT_FALSE(push.IsCompleted());
    EXPECT_FALSE(spawned());
    Step();
    EXPECT_TRUE(spawned());
}

TEST_F(HelperTest, WaitForPopPushPopupYieldsTheEndCodeOrClose) {
    Open(Scene::Title);
    auto closed = NavigationHelper::WaitForPopPushPopup(Popup::PausePopup, nullptr);
    // Gives the push enough frames to finish. The waiting task is still open then, because it
    // completes when the popup closes.
    Step(3);
    auto pop = NavigationHelper::Pop(true, TransitionType::None);
    ASSERT_TRUE(Run(closed));
    // The popup was popped without a result having been set, and that counts as Close.
    EXPECT_EQ(closed.GetResult(), DialogResult::Close);

    auto ok = NavigationHelper::WaitForPopPushPopup(Popup::PausePopup, nullptr);
    Step(3);
    // The result has to be set before the pop, since the waiting task hands on the code the popup
    // holds when it ends.
    NavigationHelper::GetViewController<TestPopup>(Popup::PausePopup)->SetResult(DialogResult::Ok);
    auto pop2 = NavigationHelper::Pop(true, TransitionType::None);
    ASSERT_TRUE(Run(ok));
    EXPECT_EQ(ok.GetResult(), DialogResult::Ok);
}

TEST_F(HelperTest, ANameWithoutTemplateFailsTheWaitingOperations) {
    Open(Scene::Title);
    struct Case {
        const char* what;
        std::function<platform::Task<DialogResult>()> request;
    };
    // Three different ways to have nothing to show: no entry for a popup, no entry for a system
    // dialog, and a template whose node lacks the controller. They must fail alike.
    const std::vector<Case> cases{
        {"popup without entry",
         [] { return NavigationHelper::WaitForPopPushPopup(Popup::GameExitPopup, nullptr); }},
        {"system dialog without entry",
         [] { return NavigationHelper::WaitForPopPushSystemAsync(SystemPopup::UpdatePopup, nullptr); }},
        {"template without a popup controller",
         [] { return NavigationHelper::WaitForPopPushPopup(Popup::TutorialPopup, nullptr); }},
    };
    for (const auto& c : cases) {
        auto task = c.request();
        ASSERT_TRUE(Run(task)) << c.what;
        // The request itself returns a task as usual; the error comes out when the result is
        // fetched.
        EXPECT_THROW(task.GetResult(), std::out_of_range) << c.what;
        // A navigator left busy by the failure would hold up the next case and any later
        // navigation.
        EXPECT_FALSE(Nav().IsBusy()) << c.what;
    }
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"TitlePage"}));
}

TEST_F(HelperTest, AskAgainRunsItsActionOnlyForOk) {
    Open(Scene::Title);
    // Close is not set on the popup but stands for popping it without an answer. The counter
    // starts at 0 in each round, so the action must run once for Ok and not at all for the others.
    for (auto code : {DialogResult::Ok, DialogResult::Cancel, DialogResult::Other1, DialogResult::Close}) {
        int ran = 0;
        auto ask = NavigationHelper::WaitForHidePushAskAgainAsync("Quit?", "Really quit?", [&] { ++ran; });
        Step(3);
        auto* message = NavigationHelper::GetViewController<MessagePopup>(Popup::MessagePopup);
        ASSERT_NE(message, nullptr);
        if (code != DialogResult::Close) message->SetResult(code);
        auto pop = NavigationHelper::Pop(true, TransitionType::None);
        ASSERT_TRUE(Run(ask));
        ask.GetResult();
        EXPECT_EQ(ran, code == DialogResult::Ok ? 1 : 0) << VorbelGames::Navigation::ToString(code);
    }
    // The log holds the lines of all four rounds, as nothing has emptied it since Open(). The
    // first five belong to the first popup.
    const Lines keys = KeysOf(TakeHooks(), "MessagePopup");
    // Must hold before the range below is formed, which would otherwise reach past the end of the
    // list.
    ASSERT_GE(keys.size(), 5u);
    EXPECT_EQ(
        Lines(keys.begin(), keys.begin() + 5),
        (Lines{"title=Quit?", "explain=Really quit?", "cancel=true", "ok=true", "active_last_view=false"}));
}

TEST_F(HelperTest, AlertUsesTheLocalisedTitleAndIsNotFoundByTheLookUp) {
    // The one term in the table is the title, so the Korean word can reach the dialog only through
    // the lookup. The message is passed on as it is.
    platform::Localization::AddTable({"Korean", "ko", {{"UI/SUI000134", "알림"}}});
    platform::Localization::SetCurrentLanguage("Korean");
    Open(Scene::Title);
    auto alert = NavigationHelper::WaitForPopSystemPopupAsync("Network error");
    Step(3);
    EXPECT_EQ(Nav().SystemStackNames(), (Lines{"Alert"}));
    // The lookup by system popup gives null although the line above shows the dialog on the system
    // stack. Callers cannot reach an open alert this way.
    EXPECT_EQ(NavigationHelper::GetViewController<SystemDialogController>(SystemPopup::Alert), nullptr);
    // An alert can just be confirmed, so cancel is false, unlike in the question popup.
    EXPECT_EQ(KeysOf(TakeHooks(), "Alert"),
              (Lines{"title=알림", "explain=Network error", "cancel=false", "ok=true"}));
    // The waiting task ends when the dialog is taken off the system stack, so the pop has to come
    // before Run().
    auto pop = Nav().PopSystemAsync();
    ASSERT_TRUE(Run(alert));
    alert.GetResult();
    EXPECT_TRUE(Nav().SystemStackNames().empty());
}

TEST_F(HelperTest, TwoPausePushesInOneFrameShowTwoPopupsOneAfterTheOther) {
    Open(Scene::Title);
    // No frame passes between the two calls, so the second arrives while the first is still at
    // work.
    NavigationHelper::PushPopup(Popup::PausePopup, nullptr);
    NavigationHelper::PushPopup(Popup::PausePopup, nullptr);
    Step(10);
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"TitlePage", "PausePopup", "PausePopup"}));
    // The second push is put on hold, not dropped. The one warning says that it waits because
    // other work, PausePopup, is going on.
    EXPECT_EQ(WarningsAndErrors(), (Lines{"[W] [SingleNavigation] 다른 작업중(PausePopup)이라 대기중..."}));
}

TEST_F(HelperTest, TransitionActionRunsItsWorkBehindTheOverlayAndCompletesAfterIt) {
    Open(Scene::Title);
    // The starting values are the opposite of what is expected, so a callback that did not run
    // fails the checks below.
    float alphaBetween = -1, alphaComplete = -1;
    bool lockedBetween = false, lockedComplete = true;
    auto* fade = Nav().GetFadeTransition();
    auto action = NavigationHelper::TransitionActionAsync(
        TransitionType::Fade,
        [&] {
            alphaBetween = fade->SelfCanvasGroup->alpha;
            lockedBetween = Nav().IsTouchLocked();
        },
        [&] {
            alphaComplete = fade->SelfCanvasGroup->alpha;
            lockedComplete = Nav().IsTouchLocked();
        });
    ASSERT_TRUE(Run(action));
    // The work runs while the overlay is fully opaque and touch is locked, which hides the change
    // from the player. The completion callback comes after the fade has cleared and the lock is
    // off.
    EXPECT_EQ(alphaBetween, 1.0f);
    EXPECT_TRUE(lockedBetween);
    EXPECT_EQ(alphaComplete, 0.0f);
    EXPECT_FALSE(lockedComplete);
}

TEST_F(HelperTest, AFailingTransitionActionStillClosesItsTransition) {
    Open(Scene::Title);
    bool completed = false;
    auto action = NavigationHelper::TransitionActionAsync(
        TransitionType::Fade, [] { throw std::runtime_error("between failed"); }, [&] { completed = true; });
    // Run() reports that the task finished, which a failed one does too. The exception is kept in
    // the task until GetResult().
    ASSERT_TRUE(Run(action));
    EXPECT_THROW(action.GetResult(), std::runtime_error);
    // The completion callback is skipped after a failure, so a caller must not put clean-up there
    // that has to happen in any case.
    EXPECT_FALSE(completed);
    // The transition must be undone in spite of the exception. A remaining lock or an opaque
    // overlay would leave the player in front of a screen that does not react.
    EXPECT_EQ(Nav().TransitionLockCount(), 0);
    EXPECT_FALSE(Nav().IsTouchLocked());
    EXPECT_EQ(Nav().GetFadeTransition()->SelfCanvasGroup->alpha, 0.0f);
}

TEST_F(HelperTest, PopToGoBackHomeAndTheSwitches) {
    Open(Scene::Title);
    auto pause = NavigationHelper::PushPopupAsync(Popup::PausePopup, nullptr);
    ASSERT_TRUE(Run(pause));
    auto message = NavigationHelper::PushPopupAsync(Popup::MessagePopup, nullptr);
    ASSERT_TRUE(Run(message));
    EXPECT_TRUE(NavigationHelper::IsTopMostView(Popup::MessagePopup));
    auto popTo = NavigationHelper::PopTo(Popup::PausePopup, true, TransitionType::None);
    ASSERT_TRUE(Run(popTo));
    // Both popups are gone: with these arguments PopTo() removes the named popup as well as the
    // ones above it.
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"TitlePage"}));

    auto again = NavigationHelper::PushPopupAsync(Popup::PausePopup, nullptr);
    ASSERT_TRUE(Run(again));
    auto home = NavigationHelper::GoBackHomeAsync(TransitionType::None);
    ASSERT_TRUE(Run(home));
    // Going home closes the popup above the root page and yields that page's controller.
    EXPECT_EQ(home.GetResult(), NavigationHelper::GetViewController<PageController>(Page::TitlePage));

    NavigationHelper::SetLockTouch(true);
    EXPECT_TRUE(Nav().IsTouchLocked());
    // Each lock is released before the next switch is tried, so that one check cannot affect
    // another.
    NavigationHelper::SetLockTouch(false);
    NavigationHelper::LockBackKeyProcess(true);
    EXPECT_TRUE(Nav().IsBackKeyLocked());
    NavigationHelper::LockBackKeyProcess(false);
    NavigationHelper::BeginNetworkProgress(false);
    EXPECT_TRUE(Nav().GetNetworkProgressController()->IconObject()->activeSelf());
    NavigationHelper::EndNetworkProgress();
    EXPECT_FALSE(Nav().GetNetworkProgressController()->BackgroundObject()->activeSelf());
}

TEST_F(HelperTest, ParamBagsComeFromThePool) {
    auto bag = NavigationHelper::SpawnParam();
    bag->Add("x", 1);
    NavigationHelper::DespawnParam(bag);
    // Giving a bag back empties it, so its content must not be read after that point.
    EXPECT_EQ(bag->Count(), 0u);
    // The pool hands out the very same bag again. A reference kept after despawning would thus see
    // the next user's parameters.
    EXPECT_EQ(NavigationHelper::SpawnParam(), bag);
}

TEST(MessageBrokerHelperTest, PublishedMessagesReachReceivers) {
    // A message type local to the test, so no other receiver can be listening for it.
    struct Ping {
        int n;
    };
    std::vector<int> seen;
    auto sub =
        Helper::MessageBrokerHelper::Receive<Ping>().Subscribe([&](const Ping& p) { seen.push_back(p.n); });
    Helper::MessageBrokerHelper::Publish(Ping{3});
    EXPECT_EQ(seen, (std::vector<int>{3}));
    // There is no fixture here to clean up, and the handler refers to the local seen, so the
    // default broker is cleared before the test returns.
    platform::MessageBroker::Default().Clear();
}

}  // namespace
}  // namespace NavigationTest
