// The title page on the running shell: its buttons, the back key, the match defaults and the
// company button's server check.
#include <gtest/gtest.h>

#include "game/rules/TQ_DataManager.h"
#include "game/services/navigation/NavigationHelper.h"
#include "game/shell/popups/CrossPromotionPopupController.h"
#include "game/shell/popups/PausePopupController.h"
#include "game/shell/title/TitlePageController.h"
#include "platform/core/Time.h"
#include "platform/net/Reachability.h"
#include "tests/game/shell/app/ShellTestSupport.h"
#include "tests/platform/net/LoopbackServer.h"

namespace ShellTest {
namespace {

using Helper::NavigationHelper;
using Helper::Page;
using Helper::Popup;

class TitlePageTest : public ShellFixture {
protected:
    // Looks the controller up on each call and dereferences it unchecked, so use it only once the
    // title page is on the stack.
    TitlePageController& Title() {
        return *NavigationHelper::GetViewController<TitlePageController>(Page::TitlePage);
    }
};

TEST_F(TitlePageTest, BackKeyOpensTheExitPopupAndAgainClosesIt) {
    StartToTitle();
    BackKey();
    // The stack is listed from the bottom up, so the popup on top comes last. It is also the view
    // that gets the next back key, which is why a second press closes it and doesn't open another.
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"TitlePage", "GameExitPopup"}));
    BackKey();
    EXPECT_EQ(Nav().ViewStackNames(), (Lines{"TitlePage"}));
    EXPECT_EQ(Failures(), Lines{});
}

TEST_F(TitlePageTest, TheExitPopupsOkEndsTheApplication) {
    StartToTitle();
    BackKey();
    ASSERT_EQ(TopView(), "GameExitPopup");
    EXPECT_FALSE(_loop.Loop().QuitRequested());
    // The button is found by its node name under the popup layer, so renaming Btn_Ok breaks this
    // test.
    Tap(*Nav().GetLayerTransform(VorbelGames::Navigation::ContentLayer::Popup).FindDescendant("Btn_Ok"));
    // Quitting is a request recorded on the loop, which lets the test check it and still end
    // normally.
    EXPECT_TRUE(_loop.Loop().QuitRequested());
}

TEST_F(TitlePageTest, SettingsOpenThePausePopupInItsTitleForm) {
    StartToTitle();
    Tap(*Title().settingsButton->GetNodePtr());
    ASSERT_EQ(TopView(), "PausePopup");
    auto* pause = NavigationHelper::GetViewController<PausePopupController>(Popup::PausePopup);
    EXPECT_TRUE(pause->isFromTitle);
    EXPECT_TRUE(pause->forTitleObj->activeSelf());
    EXPECT_FALSE(pause->forInGameObj->activeSelf());
    EXPECT_EQ(pause->textVersion->text, "Ver 1.0.0 (1)");
    // The title form holds game time just as the in-game form does, so closing it with its own
    // button has to restore the scale as well.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.00001f);
    Tap(*pause->btnClose->GetNodePtr());
    EXPECT_EQ(TopView(), "TitlePage");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(Failures(), Lines{});
}

TEST_F(TitlePageTest, StartGoesToTheMatchFlowAndEveryPushWritesTheMatchDefaults) {
    TQ_DataManager& data = TQ_DataManager::Instance();
    // These differ from the defaults on purpose, and are set before the shell starts. Reaching the
    // title must turn two cards into one, 120 into 90 and 3 into 2; had the values been left
    // alone, the test could pass without anything being written.
    data.playCardType = TQ_DataManager::ePlayCardType::Card2;
    data.PLAY_TIME = 120.0f;
    data.BINGO_BALL_TIME = 3.0f;
    StartToTitle();
    EXPECT_EQ(data.playCardType, TQ_DataManager::ePlayCardType::Card1);
    EXPECT_FLOAT_EQ(data.PLAY_TIME, 90.0f);
    EXPECT_FLOAT_EQ(data.BINGO_BALL_TIME, 2.0f);
    Tap(*Title().startButton->GetNodePtr());
    EXPECT_EQ(_matchFlow->toGameCalls, 1);
}

TEST_F(TitlePageTest, TheCompanyButtonStaysHiddenWithoutTheServer) {
    StartToTitle();
    // The button is hidden while the check runs as well, so the check must have ended before its
    // hidden state says anything about the missing server.
    ASSERT_TRUE(RunUntil([&] { return !Title().IsServerCheckRunning(); }));
    EXPECT_FALSE(Title().vorbelButton->GetNode().activeSelf());
    // Asked through the hierarchy, so a banner counts as hidden when a parent of it is switched
    // off.
    EXPECT_FALSE(Title().crossPromotion->rootObj->activeInHierarchy());
    EXPECT_FALSE(Title().videoCrossPromotion->rootObj->activeInHierarchy());
}

TEST_F(TitlePageTest, TheBannerAndTheListFillOnceTheCampaignsAreIn) {
    nettest::HttpTestServer server;
    // The answers must be in place before StartApp, since the shell begins its requests during
    // start-up.
    server.Answer("POST", "/api/v2/app/versioncheck", {200, R"({"data":["1.0.0"],"error":""})"});
    // One entry is used for both lists below. Its icon address points back at this server, so no
    // request leaves the machine.
    const std::string app = R"({"name":"Other","desc":"d","bundleID":"com.other","iconUrl":")" +
                            server.Url() +
                            R"(/i.png","isNew":true,"weight":1,"link":"https://example.com/o"})";
    server.Answer(
        "POST", "/api/campaign/current",
        {200, R"({"data":{"mainApps":[)" + app + R"(],"skillzApps":[)" + app + R"(]},"error":""})"});
    server.Answer("GET", "/i.png", {404, "", "text/plain"});  // the entry shows without its icon
    // Overrides the reported network state, so the outcome doesn't depend on the connection of the
    // machine running the test.
    platform::Reachability::SetOverride(platform::NetworkReachability::ReachableViaLocalArea);
    Tarnok::ShellOptions options;
    options.serverUrl = server.Url();
    StartApp(std::move(options));
    ASSERT_TRUE(RunUntilTop("TitlePage"));
    // (That it stays hidden before the fetch has ended is shown on the views themselves: here the
    // start-up fetch and the title's own may overlap.)
    ASSERT_TRUE(
        nettest::RunUntilReal(_loop, [&] { return Title().crossPromotion->rootObj->activeInHierarchy(); }));
    // With one app in the list, the first banner button is filled and the next stays hidden.
    EXPECT_EQ(Title().crossPromotion->buttons[0]->appNameLabel->text, "Other");
    EXPECT_FALSE(Title().crossPromotion->buttons[1]->GetNode().activeSelf());
    EXPECT_FALSE(Title().videoCrossPromotion->rootObj->activeInHierarchy());  // no video apps

    // The answers arrive over a real socket, so this wait uses the real-time helper and not a
    // plain count of frames.
    ASSERT_TRUE(nettest::RunUntilReal(_loop, [&] { return Title().vorbelButton->GetNode().activeSelf(); }));
    Tap(*Title().vorbelButton->GetNodePtr());
    ASSERT_EQ(TopView(), "CrossPromotionPopup");
    auto* popup =
        NavigationHelper::GetViewController<Black::CrossPromotionPopupController>(Popup::CrossPromotionPopup);
    ASSERT_NE(popup, nullptr);
    const auto& panel = *popup->scrollCrossPromotion->scrollCpPanels[0];
    // The panel fills some time after the popup opens. The size is tested first, so element 0 is
    // not touched while the list is still empty; isLoaded must turn true even though the icon
    // answers 404.
    ASSERT_TRUE(nettest::RunUntilReal(
        _loop, [&] { return panel.Elements().size() == 1 && panel.Elements()[0]->isLoaded; }));
    EXPECT_EQ(panel.Elements()[0]->descText->text, "d");
}

TEST_F(TitlePageTest, TheCompanyButtonShowsOnceTheServerCheckHasPassedAndOpensTheCrossPromotion) {
    nettest::HttpTestServer server;
    server.Answer("POST", "/api/v2/app/versioncheck", {200, R"({"data":["1.0.0"],"error":""})"});
    // Every campaign list is empty, which shows that the button depends on the server check and
    // not on there being something to promote.
    server.Answer(
        "POST", "/api/campaign/current",
        {200, R"({"data":{"videoApps":[],"mainApps":[],"skillzApps":[],"storeApps":[]},"error":""})"});
    platform::Reachability::SetOverride(platform::NetworkReachability::ReachableViaLocalArea);
    Tarnok::ShellOptions options;
    options.serverUrl = server.Url();
    StartApp(std::move(options));
    ASSERT_TRUE(RunUntilTop("TitlePage"));
    // Hidden while the check runs (on a loaded machine the loopback answer may already be in).
    if (Title().IsServerCheckRunning()) {
        EXPECT_FALSE(Title().vorbelButton->GetNode().activeSelf());
    }
    // The check must end before the button is tested, because its visibility is settled by the
    // result.
    ASSERT_TRUE(nettest::RunUntilReal(_loop, [&] { return !Title().IsServerCheckRunning(); }));
    ASSERT_TRUE(Title().vorbelButton->GetNode().activeSelf());

    Tap(*Title().vorbelButton->GetNodePtr());
    ASSERT_EQ(TopView(), "CrossPromotionPopup");
    // A tap outside the content closes it.
    _script.Tap({20, 20});
    ASSERT_TRUE(RunUntilTop("TitlePage"));
}

TEST_F(TitlePageTest, TheTestFlowStartsTheMatchFlowOnlyForAChosenTournament) {
    StartToTitle();
    // The task is kept so that the test can wait for the flow to end; it stays open as long as the
    // tournament popup does.
    platform::Task<void> flow = Title().ShowTestWorkflowAsync();
    ASSERT_TRUE(RunUntilTop("TournamentPopup"));
    BackKey();  // closed without a choice
    ASSERT_TRUE(RunUntil([&] { return flow.IsCompleted(); }));
    // The flow has completed by now, so a call to the match flow would already have been counted.
    EXPECT_EQ(_matchFlow->toGameCalls, 0);

    platform::Task<void> again = Title().ShowTestWorkflowAsync();
    ASSERT_TRUE(RunUntilTop("TournamentPopup"));
    // Either tournament will do, since the test needs a choice and not a particular one; the
    // button is found by its node name.
    Tap(*Nav()
             .GetLayerTransform(VorbelGames::Navigation::ContentLayer::Popup)
             .FindDescendant("Btn_Tournament"));
    ASSERT_TRUE(RunUntil([&] { return again.IsCompleted(); }));
    // The first run added nothing, so this single call belongs to the second run.
    EXPECT_EQ(_matchFlow->toGameCalls, 1);
}

}  // namespace
}  // namespace ShellTest
