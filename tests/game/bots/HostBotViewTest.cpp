// The bots' view keeps the cells it read while the cards' versions stay: whatever a match does to
// them (marks by taps and by items, numbers an item replaces, the card switch), the kept cells and
// masks are the ones a fresh read of the host gives in the same frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/bots/Bot.h"
#include "game/bots/HostBotView.h"
#include "game/bots/ScriptedBotActions.h"
#include "game/core/InGame_MatchObserver.h"
#include "game/host/MatchRig.h"
#include "tests/game/play/PlayTestSupport.h"

namespace {

// Every cell in play as the view has it against the host's cells now; the first difference found.
std::string FirstDifference(const bots::HostBotView& view, const MatchHost& host) {
    uint32_t marked[2] = {0, 0}, calledUnmarked[2] = {0, 0};
    for (const MatchCellView& c : host.Cells()) {
        const bots::CellView kept = view.Cell(c.card, c.index);
        const std::string where = "card " + std::to_string(c.card) + " cell " + std::to_string(c.index);
        if (kept.number != c.number) return where + ": number";
        if (kept.marked != c.marked) return where + ": marked";
        if (kept.luck != c.luck) return where + ": luck";
        if (kept.inView != (c.inView && c.node != nullptr)) return where + ": in view";
        if (c.marked) marked[c.card] |= 1u << c.index;
        if (!c.marked && c.number >= 0 && view.IsCalled(c.number)) calledUnmarked[c.card] |= 1u << c.index;
    }
    for (int32_t card = 0; card < view.CardCount(); ++card) {
        if (view.MarkedCells(card) != marked[card]) return "card " + std::to_string(card) + ": marked mask";
        if (view.CalledUnmarkedCells(card) != calledUnmarked[card])
            return "card " + std::to_string(card) + ": called unmarked mask";
    }
    return {};
}

}  // namespace

TEST(HostBotViewTest, KeptCellsAreAFreshReadInEveryFrameOfAMatch) {
    struct Case {
        const char* bot;
        uint64_t seed;
    };
    // The perfect bot marks and calls on both cards; the monkey switches cards, uses items and
    // marks wherever it taps.
    for (const Case& c : {Case{"perfect", 11}, Case{"monkey", 12}}) {
        SCOPED_TRACE(c.bot);
        MatchRig rig;
        bots::HostBotView view(rig.Host(), rig.Loop().Loop());
        MatchOptions options = PlayTest::Options(c.seed, PlayTest::Params(2, 60));
        struct Balls final : InGame_MatchObserver {
            bots::HostBotView* view;
            void OnBall(const InGame_EventTime&, int32_t number, bool) override { view->OnBall(number); }
        } balls;
        balls.view = &view;
        options.observer = &balls;
        rig.Start(options);
        auto bot = bots::MakeBot(c.bot, c.seed);
        bots::ScriptedBotActions actions(rig.Player(), rig.Loop().Loop().GetTime());
        long frames = 0, switches = 0;
        int32_t inView = 0;
        while (!rig.Host().IsAtResult() && frames < 60L * 90) {
            rig.Step();
            ++frames;
            view.Refresh();
            const std::string difference = FirstDifference(view, rig.Host());
            ASSERT_EQ(difference, "") << "frame " << frames;
            if (view.CardInView() != inView) ++switches;
            inView = view.CardInView();
            bot->Act(view, actions);
        }
        EXPECT_TRUE(rig.Host().IsAtResult());
        EXPECT_EQ(view.CardCount(), 2);
        EXPECT_GT(view.MarkedCells(0) | view.MarkedCells(1), 0u);
        EXPECT_GT(switches, 0);
    }
}
