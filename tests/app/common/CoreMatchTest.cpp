// A match played on the match core alone writes the same event log as the same match played by
// the whole application (up to the result: the application's result panel then adds its
// submission and the input module its input lines), for every bot that can play there; its state
// digests are those of the match core (the play layer's are the application's own).
#include <gtest/gtest.h>

#include "app/common/CoreBotScreen.h"
#include "app/common/CoreMatch.h"
#include "app/common/MatchSession.h"
#include "game/bots/HostBotView.h"
#include "game/host/MatchHost.h"
#include "tests/app/common/MatchTestUtil.h"

namespace app::test {
namespace {

LoggedMatch PlayLoggedOnCore(const std::string& bot, uint64_t seed, GameParamList params = {}) {
    std::ostringstream out;
    EventLogWriter writer(out);
    HeadlessMatchSetup setup = Quiet(bot, seed, std::move(params));
    setup.session.events = &writer;
    LoggedMatch m;
    m.outcome = PlayCoreMatch(setup);
    writer.Flush();
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) m.lines.push_back(line);
    return m;
}

std::vector<std::string> CoreLinesOf(const LoggedMatch& m) {
    std::vector<std::string> out;
    for (size_t i = 0; i < m.lines.size(); ++i) {
        if (m.events[i]["ev"] == "submit" || m.events[i]["ev"] == "input") continue;
        nlohmann::ordered_json e = m.events[i];
        e.erase("play");
        out.push_back(e.dump());
    }
    return out;
}

// The bots that tap see the core as the screen shows it and tap through it: the same marks,
// bingo calls, items, picks and cannon shots at the same moments as on the screen.
TEST(CoreMatchTest, EachBotsMatchOnTheCoreLogsWhatTheWholeApplicationLogs) {
    const std::vector<GameParamList> paramSets{
        {}, {{"CardCount", "2"}, {"PlayTime", "60"}, {"BingoBallTime", "1.5"}}};
    for (const char* bot : {"idle", "perfect", "human"}) {
        for (uint64_t seed : {1u, 5u, 6u}) {
            for (const auto& params : paramSets) {
                const LoggedMatch app = PlayLogged(bot, seed, params);
                const LoggedMatch core = PlayLoggedOnCore(bot, seed, params);
                ASSERT_TRUE(core.outcome.ok) << bot << " seed " << seed << ": " << core.outcome.error;
                EXPECT_EQ(core.lines, CoreLinesOf(app)) << bot << " seed " << seed;
                EXPECT_EQ(core.outcome.score.total, app.outcome.score.total);
                EXPECT_EQ(core.outcome.endReason, app.outcome.endReason);
            }
        }
    }
}

// The core's screen puts the cells and the cannon's fire button where the game view does, so that
// the marker over a cell means the same cell on both.
TEST(CoreMatchTest, TheCoreScreenPutsTheCellsAndTheFireButtonWhereTheGameViewDoes) {
    int cellsChecked = 0;
    bool fireChecked = false;
    const auto same = [](const bots::Target& a, const bots::Target& b) {
        return a.centre.x == b.centre.x && a.centre.y == b.centre.y && a.size.x == b.size.x &&
               a.size.y == b.size.y;
    };
    // Seed 5: the perfect bot fires a cannon on one card in its first minute.
    PlayHeadlessMatch(Quiet("perfect", 5), [&](MatchSession& session) {
        const MatchHost& host = session.Host();
        if (!host.HasGame() || host.GetStatus() != TQ::eInGameStatus::Play) return true;
        if (cellsChecked == 0) {
            for (const MatchCellView& cell : host.Cells()) {
                if (!cell.inView) continue;
                const auto target = bots::HostBotView::TargetOf(cell.node);
                EXPECT_TRUE(target && same(*target, CoreScreenLayout::Cell(cell.index)))
                    << "cell " << cell.index;
                ++cellsChecked;
            }
        }
        if (const auto fire = bots::HostBotView::TargetOf(host.CannonFireButton())) {
            EXPECT_TRUE(same(*fire, CoreScreenLayout::FireButton()));
            fireChecked = true;
        }
        return !fireChecked;
    });
    EXPECT_EQ(cellsChecked, 25);
    EXPECT_TRUE(fireChecked);
}

TEST(CoreMatchTest, TheMonkeyPlaysOnTheWholeApplicationOnly) {
    for (const char* bot : {"idle", "perfect", "human"}) EXPECT_TRUE(PlaysOnCore(bot)) << bot;
    EXPECT_FALSE(PlaysOnCore("monkey"));
    EXPECT_THROW(PlayCoreMatch(Quiet("monkey", 1)), std::invalid_argument);
}

}  // namespace
}  // namespace app::test
