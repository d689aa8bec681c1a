// A match played on the match core alone writes the same event log as the same match played by
// the whole application (up to the result: the application's result panel then adds its
// submission), its state digests those of the match core (the play layer's are the application's own).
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

std::vector<std::string> CoreLinesOf(const LoggedMatch& m) {
    std::vector<std::string> out;
    for (size_t i = 0; i < m.lines.size(); ++i) {
        if (m.events[i]["ev"] == "submit") continue;
        nlohmann::ordered_json e = m.events[i];
        e.erase("play");
        out.push_back(e.dump());
    }
    return out;
}

TEST(CoreMatchTest, TheIdleBotsMatchOnTheCoreLogsWhatTheWholeApplicationLogs) {
    const std::vector<GameParamList> paramSets{
        {}, {{"CardCount", "2"}, {"PlayTime", "60"}, {"BingoBallTime", "1.5"}}};
    for (uint64_t seed : {1u, 6u}) {
        for (const auto& params : paramSets) {
            const LoggedMatch app = PlayLogged("idle", seed, params);
            const LoggedMatch core = PlayLoggedOnCore("idle", seed, params);
            ASSERT_TRUE(core.outcome.ok) << core.outcome.error;
            EXPECT_EQ(core.lines, CoreLinesOf(app)) << "seed " << seed;
            EXPECT_EQ(core.outcome.score.total, app.outcome.score.total);
            EXPECT_EQ(core.outcome.endReason, app.outcome.endReason);
        }
    }
}

TEST(CoreMatchTest, BotsThatTapPlayOnTheWholeApplicationOnly) {
    EXPECT_TRUE(PlaysOnCore("idle"));
    for (const char* bot : {"perfect", "human", "monkey"}) {
        EXPECT_FALSE(PlaysOnCore(bot));
        EXPECT_THROW(PlayCoreMatch(Quiet(bot, 1)), std::invalid_argument) << bot;
    }
}

}  // namespace
}  // namespace app::test
