/*
 * Runs the campaign views against a scripted server: the tabbed list, the banner and the button
 * that opens the list. A test composes a JSON answer, connects, adds views to a node tree and
 * steps the loop until the fetch and the icon downloads show in the nodes. The connector has to
 * stay in scope while the views wait on it. Two plain tests at this level cover the ordering by
 * weight and the small helper functions without any server.
 */
#include <gtest/gtest.h>

#include <set>

#include "VorbelSDK.Runtime/CrossPromotion/CampaignSpread.h"
#include "VorbelSDK.Runtime/CrossPromotion/CrossPromotionViews.h"
#include "VorbelSDK.Runtime/CrossPromotion/ScrollCrossPromotionButton.h"
#include "platform/core/Random.h"
#include "platform/core/ThreadServices.h"
#include "tests/VorbelSDK.Runtime/CrossPromotion/CrossPromotionTestSupport.h"

using namespace VorbelGames;
using cptest::SolidPng;
namespace Views = VorbelGames::CrossPromotionViews;

namespace {

// Pastes its arguments into the JSON without escaping, so they must not contain quotes or
// backslashes.
std::string App(const std::string& name, const std::string& bundle, const std::string& iconUrl, bool isNew,
                int weight, const std::string& link = "https://example.com/app") {
    return R"({"name":")" + name + R"(","desc":")" + name + R"( desc","bundleID":")" + bundle +
           R"(","iconUrl":")" + iconUrl + R"(","iconChangeCount":0,"isNew":)" + (isNew ? "true" : "false") +
           R"(,"weight":)" + std::to_string(weight) + R"(,"link":")" + link + R"("})";
}

struct ViewsTest : ::testing::Test, cptest::CampaignFixture {
    platform::NodePtr root = platform::Node::Create("Root");

    ViewsTest() {
        // A node has no screen behind it here, so the root is given a portrait size for the views
        // placed in it.
        root->Transform().sizeDelta = {1080, 1920};
        ServeIcon("/i/a.png", SolidPng(32, 32, 200, 0, 0));
        ServeIcon("/i/b.png", SolidPng(32, 32, 0, 200, 0));
        ServeIcon("/i/c.png", SolidPng(32, 32, 0, 0, 200));
    }
    // Each argument is raw JSON, either an array or null, and the two mean different things to the
    // views. Main apps come first in the JSON but last in the parameters, where they default to
    // null.
    std::string Answer(const std::string& skillz, const std::string& store,
                       const std::string& main = "null") {
        return R"({"data":{"videoApps":null,"mainApps":)" + main + R"(,"skillzApps":)" + skillz +
               R"(,"storeApps":)" + store + R"(},"error":""})";
    }
    std::string Icon(const std::string& p) const { return IconUrl(p); }
    // Relies on the order of the enum: the failed state and those after it count as ended, so this
    // is true after success as well as failure.
    bool FetchEnded(const ServerConnector& c) const {
        return c.FlowState() >= CampaignConnectFlowState::FailGetPromotionData;
    }
};

// Follows the order of the panel's element list, which is the display order the tests compare.
std::vector<std::string> Names(const ScrollCrossPromotionPanel& panel) {
    std::vector<std::string> out;
    for (const ScrollAppElement* e : panel.Elements()) out.push_back(e->appNameLabel->text);
    return out;
}

// Looks at the whole chain of parents, so a node that is active itself but sits under a hidden one
// counts as not shown.
bool Shown(const platform::Node& n) {
    return n.activeInHierarchy();
}

}  // namespace

TEST_F(ViewsTest, TheTabbedListFillsFromTheCampaignAnswerAfterTheFetch) {
    // Fresh has the lowest weight, 1, but is the only new app, so finding it first proves that
    // being new outranks weight. Heavy (20) then comes before Old (9), although the answer lists
    // Old first.
    const std::string skillz = "[" + App("Old", "com.old", Icon("/i/a.png"), false, 9) + "," +
                               App("Fresh", "com.fresh", Icon("/i/b.png"), true, 1) + "," +
                               App("Heavy", "com.heavy", Icon("/i/c.png"), false, 20) + "]";
    const std::string store = "[" + App("Store", "com.store", Icon("/i/a.png"), false, 1) + "]";
    auto connector = Connect(Answer(skillz, store));
    ScrollCrossPromotion& list = Views::AddScrollCrossPromotion(*root, {540, 960, 800, 1100});
    platform::Node& listRoot = *list.GetNode().FindChild("Root");
    ScrollCrossPromotionPanel& panel = *list.scrollCpPanels[0];
    loop.Step();
    EXPECT_FALSE(Shown(listRoot));  // nothing before the fetch
    // Entries alone are not enough to wait for: the page also has to reach full opacity before the
    // checks below describe its settled state.
    ASSERT_TRUE(RunUntil([&] {
        return !panel.Elements().empty() && panel.parts().canvasGroup->alpha == 1.0f;
    })) << log.Dump();

    EXPECT_TRUE(Shown(listRoot));
    EXPECT_EQ(list.CurrentTab(), 0);
    EXPECT_TRUE(list.toggles[0]->isOn());
    EXPECT_TRUE(Shown(list.toggles[1]->GetNode()));
    EXPECT_FALSE(Shown(list.scrollCpPanels[1]->GetNode()));
    // New apps first, then the rest heaviest first.
    EXPECT_EQ(Names(panel), (std::vector<std::string>{"Fresh", "Heavy", "Old"}));
    EXPECT_TRUE(Shown(*panel.parts().newObject));
    EXPECT_TRUE(Shown(*panel.parts().bestObject));
    EXPECT_EQ(panel.parts().moreTransform->Transform().sizeDelta.y,
              ScrollCrossPromotionPanel::MORE_HEIGHT_WITH_NEW);
    // The spacer sits between the new app and the established ones.
    EXPECT_EQ(panel.parts().moreTransform->GetSiblingIndex(), 2);
    for (const ScrollAppElement* e : panel.Elements()) {
        EXPECT_TRUE(e->isLoaded);
        EXPECT_EQ(e->descText->text, e->appNameLabel->text + " desc");
        ASSERT_TRUE(e->iconImage->texture);
        // The server sends 32-pixel icons, so a width of 256 shows that the picture went through
        // the icon loader's scaling.
        EXPECT_EQ(e->iconImage->texture->width, 256);
    }

    // The other tab builds its page when chosen; the first is hidden.
    list.toggles[1]->SetIsOn(true);
    ScrollCrossPromotionPanel& storePanel = *list.scrollCpPanels[1];
    ASSERT_TRUE(RunUntil(
        [&] { return !storePanel.Elements().empty() && storePanel.parts().canvasGroup->alpha == 1.0f; }));
    EXPECT_EQ(list.CurrentTab(), 1);
    EXPECT_FALSE(Shown(panel.GetNode()));
    EXPECT_EQ(Names(storePanel), std::vector<std::string>{"Store"});
    EXPECT_FALSE(Shown(*storePanel.parts().newObject));
    EXPECT_EQ(storePanel.parts().moreTransform->Transform().sizeDelta.y,
              ScrollCrossPromotionPanel::MORE_HEIGHT_WITHOUT_NEW);
}

TEST_F(ViewsTest, OnlyStoreAppsShowTheStoreTabAlone) {
    // The first list is present but empty, not null, and that is the case the log check at the end
    // looks for.
    auto connector = Connect(Answer("[]", "[" + App("Store", "com.store", Icon("/i/a.png"), false, 1) + "]"));
    ScrollCrossPromotion& list = Views::AddScrollCrossPromotion(*root, {540, 960, 800, 1100});
    // No toggle is touched in this test, so the view has to move to the second tab by itself when
    // the first has nothing to show.
    ASSERT_TRUE(RunUntil([&] { return list.scrollCpPanels[1]->Elements().size() == 1; })) << log.Dump();
    EXPECT_FALSE(Shown(list.toggles[0]->GetNode()));
    EXPECT_TRUE(Shown(list.toggles[1]->GetNode()));
    EXPECT_EQ(list.CurrentTab(), 1);
    EXPECT_TRUE(log.Has(CrossPromotionBase::NO_APP_DATA));  // the empty head-to-head list
}

TEST_F(ViewsTest, AFailedFetchLeavesListAndBannerHidden) {
    for (int status : {500, 200}) {
        SCOPED_TRACE(status);
        // Each status gets its own page, so views left from the first round cannot affect the
        // second.
        platform::NodePtr page = platform::Node::Create("Page");
        page->Transform().sizeDelta = {1080, 1920};
        // A 200 whose lists are all absent is no campaign either.
        auto connector = Connect(status == 500 ? "oops" : Answer("null", "null"), status);
        ScrollCrossPromotion& list = Views::AddScrollCrossPromotion(*page, {540, 960, 800, 1100});
        MainCrossPromotion& banner = Views::AddMainCrossPromotion(*page, {540, 1600, 900, 260}, 3);
        ASSERT_TRUE(RunUntil([&] { return FetchEnded(*connector); }));
        // The views start out hidden, so a few more frames are run after the failure to give them
        // the chance to appear wrongly.
        for (int i = 0; i < 5; ++i) loop.Step();
        EXPECT_EQ(connector->FlowState(), CampaignConnectFlowState::FailGetPromotionData);
        EXPECT_FALSE(Shown(*list.GetNode().FindChild("Root")));
        EXPECT_FALSE(Shown(*banner.rootObj));
        EXPECT_NE(list.State(), PromotionState::ResponsePromotionData);
    }
}

TEST_F(ViewsTest, TheBannerShowsTheFirstAppsAndTapsOpenTheirLinks) {
    const std::string main =
        "[" + App("One", "com.one", Icon("/i/a.png"), false, 5, "https://example.com/one") + "," +
        App("Two", "com.two", Icon("/i/b.png"), false, 1, "javascript:alert(1)") + "]";
    // Both tab lists are null here: the banner needs only the main apps.
    auto connector = Connect(Answer("null", "null", main));
    // Three buttons for two apps, which leaves one that must stay hidden.
    MainCrossPromotion& banner = Views::AddMainCrossPromotion(*root, {540, 1600, 900, 260}, 3);
    EXPECT_FALSE(Shown(*banner.rootObj));
    // The two icons download at once and may arrive in either order.
    ASSERT_TRUE(RunUntil([&] {
        return banner.buttons[0]->iconImage->texture != nullptr &&
               banner.buttons[1]->iconImage->texture != nullptr;
    })) << log.Dump();
    EXPECT_TRUE(Shown(*banner.rootObj));
    EXPECT_EQ(banner.buttons[0]->appNameLabel->text, "One");  // heavier first
    EXPECT_EQ(banner.buttons[1]->appNameLabel->text, "Two");
    EXPECT_FALSE(Shown(banner.buttons[2]->GetNode()));  // no third app

    banner.buttons[0]->button->onClick.Invoke();
    banner.buttons[1]->button->onClick.Invoke();  // not a web link: refused
    // Comparing the whole list also proves that the second tap opened nothing.
    EXPECT_EQ(facts->opened, std::vector<std::string>{"https://example.com/one"});
    EXPECT_TRUE(log.HasPart("refused to open javascript:alert(1)"));
}

TEST(CampaignSpread, EqualWeightsTakeTurnsAheadOfLighterOnes) {
    // A and C tie at 5 and B has 1, so by weight B must come last while either of the others may
    // lead.
    CampaignAppList list(3);
    list[0].name = "A", list[0].weight = 5;
    list[1].name = "B", list[1].weight = 1;
    list[2].name = "C", list[2].weight = 5;
    CampaignDescriptionSpreadController spread;
    std::set<std::string> firsts;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // A fixed seed per round makes the shuffles repeatable, so the test gives the same result
        // on each run.
        platform::Random::InitState(seed);
        const CampaignAppList out = spread.SetCampaignListBySpreadMethod(list);
        EXPECT_EQ(out[2].name, "B");
        firsts.insert(out[0].name);
    }
    // Both tied apps must have led at least once in the forty rounds; a stable sort would put A
    // first each time.
    EXPECT_EQ(firsts, (std::set<std::string>{"A", "C"}));
    // From here the weights no longer count, so even the heavy apps may come last.
    spread.isRandomSpread = true;
    std::set<std::string> anyLast;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        platform::Random::InitState(seed);
        anyLast.insert(spread.SetCampaignListBySpreadMethod(list)[2].name);
    }
    // A size of 3 means that A, B and C each came last at least once.
    EXPECT_EQ(anyLast.size(), 3u);
}

TEST(CampaignHelper, MarketLinksAndLists) {
    // This test has no fixture, so it clears per-thread settings that an earlier test on the same
    // thread may have changed.
    platform::ThreadServices::ResetAll();
    // Only the bundle ID differs between the two calls. com.store.app gives a store address ending
    // in the bundle ID, while com.other gives a game page address ending in 77.
    EXPECT_EQ(CampaignHelper::GetMarketUrl("1", "com.store.app", "77"),
              CampaignHelper::Settings().storeDetailsUrlBase + "com.store.app");
    EXPECT_EQ(CampaignHelper::GetMarketUrl("1", "com.other", "77"),
              CampaignHelper::Settings().skillzGamePageUrlBase + "77");
    // A missing list and an empty one both count as having nothing; a single default entry is
    // enough for true.
    EXPECT_FALSE(CampaignHelper::NotNullAndAny(std::nullopt));
    EXPECT_FALSE(CampaignHelper::NotNullAndAny(CampaignAppList{}));
    EXPECT_TRUE(CampaignHelper::NotNullAndAny(CampaignAppList(1)));
    // Equal versions pass, and an older first argument fails.
    EXPECT_TRUE(CampaignHelper::CheckVersion("1.2.0", "1.2.0"));
    EXPECT_FALSE(CampaignHelper::CheckVersion("1.1.0", "1.2.0"));
}

TEST_F(ViewsTest, TheListButtonShowsOnlyWhenThereIsAListToOpen) {
    // The third answer has only a main app. That feeds the banner and not the list, so the button
    // must stay hidden although the campaign itself arrived.
    const struct {
        std::string answer;
        bool shown;
    } cases[] = {
        {Answer("[" + App("H", "com.h", Icon("/i/a.png"), false, 1) + "]", "null"), true},
        {Answer("null", "[" + App("S", "com.s", Icon("/i/a.png"), false, 1) + "]"), true},
        {Answer("[]", "[]", "[" + App("M", "com.m", Icon("/i/a.png"), false, 1) + "]"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        auto connector = Connect(c.answer);
        platform::NodePtr node = platform::Node::Create("Btn_More");
        auto* button = node->AddComponent<platform::Button>();
        // Adding the component hides the node and disables the button at once, before any answer.
        // The Button must exist first because its pointer is passed in.
        node->AddComponent<ScrollCrossPromotionButton>(button);
        EXPECT_FALSE(node->activeSelf());
        EXPECT_FALSE(button->interactable());
        ASSERT_TRUE(RunUntil([&] { return FetchEnded(*connector); }));
        // The button reacts on the loop, so it needs a frame after the fetch ends.
        loop.Step();
        EXPECT_EQ(node->activeSelf(), c.shown);
        EXPECT_EQ(button->interactable(), c.shown);
    }
}
