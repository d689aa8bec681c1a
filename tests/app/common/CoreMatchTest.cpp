// A match played on the match core alone writes the same event log as the same match played by
// the whole application (up to the result: the application's result panel then adds its
// submission), for every bot that can play there.
#include <gtest/gtest.h>

#include "app/common/CoreMatch.h"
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

std::vector<std::string> WithoutSubmissions(const LoggedMatch& m) {
    std::vector<std::string> out;
    for (size_t i = 0; i < m.lines.size(); ++i)
        if (m.events[i]["ev"] != "submit") out.push_back(m.lines[i]);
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
                EXPECT_EQ(core.lines, WithoutSubmissions(app)) << bot << " seed " << seed;
                EXPECT_EQ(core.outcome.score.total, app.outcome.score.total);
                EXPECT_EQ(core.outcome.endReason, app.outcome.endReason);
            }
        }
    }
}

TEST(CoreMatchTest, TheMonkeyPlaysOnTheWholeApplicationOnly) {
    for (const char* bot : {"idle", "perfect", "human"}) EXPECT_TRUE(PlaysOnCore(bot)) << bot;
    EXPECT_FALSE(PlaysOnCore("monkey"));
    EXPECT_THROW(PlayCoreMatch(Quiet("monkey", 1)), std::invalid_argument);
}

}  // namespace
}  // namespace app::test
