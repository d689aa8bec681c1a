// The MORE GAMES list scrolls: drags and the wheel move its content within its ends, and pulling
// it past its start adds two entries once per request.
#include <gtest/gtest.h>

#include "VorbelSDK.Runtime/CrossPromotion/CrossPromotionViews.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "tests/VorbelSDK.Runtime/CrossPromotion/CrossPromotionTestSupport.h"

using namespace VorbelGames;
namespace Views = VorbelGames::CrossPromotionViews;
using platform::Vector2;

namespace {

struct ScrollListTest : ::testing::Test, cptest::CampaignFixture {
    platform::NodePtr root = platform::Node::Create("Root");
    platform::EventSystem events;
    ScrollCrossPromotionPanel* panel = nullptr;
    platform::ScrollRect* scroll = nullptr;

    ScrollListTest() {
        root->AddComponent<platform::Canvas>();  // covers the 1080 x 1920 screen, unscaled
        ServeIcon("/i/a.png", cptest::SolidPng(32, 32, 200, 0, 0));
    }
    // Eight apps, far more than the 960-unit page holds.
    void Open() {
        std::string apps = "[";
        for (int i = 0; i < 8; ++i) {
            apps += std::string(i ? "," : "") + R"({"name":"Game)" + std::to_string(i) +
                    R"(","desc":"d","bundleID":"com.g)" + std::to_string(i) + R"(","iconUrl":")" +
                    IconUrl("/i/a.png") + R"(","weight":)" + std::to_string(10 - i) +
                    R"(,"link":"https://example.com/)" + std::to_string(i) + R"("})";
        }
        apps += "]";
        _connector = Connect(R"({"data":{"skillzApps":)" + apps + R"(,"storeApps":null},"error":""})");
        ScrollCrossPromotion& list = Views::AddScrollCrossPromotion(*root, {540, 960, 800, 1100});
        panel = list.scrollCpPanels[0];
        scroll = panel->parts().scrollRect;
        ASSERT_TRUE(RunUntil([&] {
            return !panel->Elements().empty() && panel->parts().canvasGroup->alpha == 1.0f;
        })) << log.Dump();
    }
    // A touch dragged from `from` by `by` screen pixels in ten moves.
    void Drag(Vector2 from, Vector2 by) {
        events.PointerDown(0, from);
        for (int i = 1; i <= 10; ++i) events.PointerMove(0, from + by * (static_cast<float>(i) / 10));
        events.PointerUp(0, from + by);
    }
    void Wait(double seconds) { loop.Step(static_cast<long>(seconds / loop.FrameDelta() + 0.5)); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const ScrollAppElement* e : panel->Elements()) out.push_back(e->appNameLabel->text);
        return out;
    }

    const Vector2 middle{540, 900};  // inside the page

private:
    std::unique_ptr<ServerConnector> _connector;
};

}  // namespace

TEST_F(ScrollListTest, DragsAndTheWheelMoveTheListWithinItsEnds) {
    Open();
    ASSERT_NE(scroll, nullptr);
    const float max = scroll->MaxPosition();
    ASSERT_GT(max, 100.0f) << "the list is longer than its page";

    Drag(middle, {0, 120});  // up: later entries come into view, following the finger
    EXPECT_NEAR(scroll->position(), 120.0f, 0.01f);
    EXPECT_TRUE(facts->opened.empty()) << "a drag that starts on an entry is no tap";
    Drag(middle, {0, 5000});
    EXPECT_EQ(scroll->position(), max);
    events.Scroll(-1, middle, {0, 1});  // a notch away from the user goes back towards the start
    EXPECT_EQ(scroll->position(), max - scroll->scrollSensitivity);
    events.Scroll(-1, middle, {0, -3});
    EXPECT_EQ(scroll->position(), max);
    events.Scroll(-1, {40, 900}, {0, 1});  // outside the page: nothing scrolls
    EXPECT_EQ(scroll->position(), max);
    EXPECT_FALSE(panel->RequestingMoreGames()) << "pushing against the end asks for nothing";

    // An entry scrolled out above the page is clipped away: a tap on it hits nothing.
    const float pageTop = panel->Transform().GetWorldCorners()[1].y;
    const platform::Node* hidden = nullptr;
    for (const ScrollAppElement* e : panel->Elements()) {
        const auto corners = e->GetNode().FindChild("Row")->Transform().GetWorldCorners();
        if (corners[0].y > pageTop) hidden = e->GetNode().FindChild("Row");
    }
    ASSERT_NE(hidden, nullptr);
    const auto corners = hidden->Transform().GetWorldCorners();
    const Vector2 onIt = (corners[0] + corners[2]) / 2;
    events.PointerDown(0, onIt);
    events.PointerUp(0, onIt);
    EXPECT_TRUE(facts->opened.empty());
    events.PointerDown(0, middle);  // while one in the page opens its link
    events.PointerUp(0, middle);
    EXPECT_EQ(facts->opened.size(), 1u);
}

TEST_F(ScrollListTest, PullingPastTheStartAddsTwoGamesOncePerRequest) {
    Open();
    const size_t before = panel->Elements().size();
    Drag(middle, {0, -300});
    EXPECT_EQ(scroll->position(), 0.0f) << "the list stays at its start";
    EXPECT_TRUE(panel->RequestingMoreGames());
    Wait(ScrollCrossPromotionPanel::MORE_GAMES_DELAY - 0.1);
    EXPECT_EQ(panel->Elements().size(), before) << "the games come half a second after the pull";
    Drag(middle, {0, -300});  // again while the request is pending
    Wait(0.2);
    ASSERT_EQ(panel->Elements().size(), before + 2);
    for (size_t i = before; i < before + 2; ++i) {
        EXPECT_EQ(panel->Elements()[i]->AppDescription().desc, ScrollCrossPromotionPanel::MORE_GAMES_DESC);
        EXPECT_FALSE(panel->Elements()[i]->AppDescription().isNew);
    }
    EXPECT_EQ(Names()[before], "Game0");
    EXPECT_EQ(Names()[before + 1], "Game1");
    Wait(ScrollCrossPromotionPanel::MORE_GAMES_HOLD);
    EXPECT_EQ(panel->Elements().size(), before + 2) << "the pull during the request added nothing";
    EXPECT_FALSE(panel->RequestingMoreGames());

    // The next request, once the last one has cleared, names the next two games; the list grew.
    const float grown = scroll->MaxPosition();
    events.Scroll(-1, middle, {0, 1});
    Wait(ScrollCrossPromotionPanel::MORE_GAMES_DELAY + 0.1);
    ASSERT_EQ(panel->Elements().size(), before + 4);
    EXPECT_EQ(Names()[before + 2], "Game2");
    EXPECT_GT(scroll->MaxPosition(), grown);
}
