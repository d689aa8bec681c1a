// A match's event log is enough to check it: replayed from its seed, parameters and inputs it
// gives the same log line for line (every state digest included), a changed input shows where it
// took effect, and the submitted total adds up from the log's events alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/common/BatchSummary.h"
#include "app/common/Replay.h"
#include "game/host/MatchHost.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_Score.h"
#include "platform/core/MainLoop.h"
#include "tests/app/common/MatchTestUtil.h"

namespace app::test {
namespace {

constexpr long MAX_FRAMES = HeadlessMatchSetup::DEFAULT_MAX_FRAMES;

ReplayLog ReadBack(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    std::istringstream in(text);
    std::string error;
    auto log = ReadReplayLog(in, error);
    EXPECT_TRUE(log.has_value()) << error;
    return log.value_or(ReplayLog{});
}

TEST(ReplayTest, EveryBotsMatchReplaysToTheSameResultAndDigests) {
    for (const char* bot : {"idle", "perfect", "human", "monkey"}) {
        for (const GameParamList& params : {GameParamList{}, GameParamList{{"CardCount", "2"}}}) {
            const LoggedMatch played = PlayLogged(bot, 4, params);
            ASSERT_TRUE(played.outcome.ok) << bot << ": " << played.outcome.error;
            ASSERT_EQ(played.Of("end_hash").size(), 1u) << bot;
            EXPECT_GE(played.Of("hash").size(), 10u) << bot;
            const ReplayLog log = ReadBack(played.lines);
            EXPECT_EQ(log.player, bot);
            const ReplayResult replay = ReplayMatch(log, false, MAX_FRAMES);
            EXPECT_FALSE(replay.divergence) << bot << ": " << DivergenceJson(*replay.divergence);
            EXPECT_EQ(replay.lines, played.lines.size());
            EXPECT_EQ(OutcomeJson(replay.outcome, bot), OutcomeJson(played.outcome, bot));
        }
    }
}

// The window pushes its mouse into the input queue itself, not through a scripted source: its
// clicks are logged with what they pressed and replay like a bot's finger.
TEST(ReplayTest, ClicksPushedAsTheWindowDoesAreLoggedAndReplay) {
    std::ostringstream out;
    EventLogWriter writer(out);
    MatchOutcome outcome;
    {
        PrepareMatchThread(std::nullopt);
        platform::HeadlessLoop headless;
        SessionSetup setup;  // no bot: a person at the window
        setup.seed = 7;
        setup.events = &writer;
        MatchSession session(headless.Loop(), setup);
        session.Start();
        bool clicked = false;
        for (long f = 0; f < MAX_FRAMES && !session.IsOver(); ++f) {
            headless.Step();
            session.AfterFrame();
            if (clicked || !(session.SincePlay() > 3)) continue;
            const platform::Vector2 cell = MatchHost::ScreenPointOf(*session.Host().Cells().front().node);
            session.Queue().PushPointerDown(-1, cell);
            session.Queue().PushPointerUp(-1, cell);
            clicked = true;
        }
        outcome = session.Outcome();
    }
    ASSERT_TRUE(outcome.ok) << outcome.error;
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const ReplayLog log = ReadBack(lines);
    EXPECT_EQ(log.player, "you");
    ASSERT_EQ(log.inputs.size(), 2u);
    const auto press =
        nlohmann::ordered_json::parse(*std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("\"ev\":\"input\"") != l.npos;
        }));
    EXPECT_EQ(press["pointer"], -1);
    EXPECT_EQ(press["target"], "cell");
    EXPECT_EQ(press["cell"], 0);
    const ReplayResult replay = ReplayMatch(log, false, MAX_FRAMES);
    EXPECT_FALSE(replay.divergence) << DivergenceJson(*replay.divergence);
    EXPECT_EQ(replay.outcome.score.total, outcome.score.total);
}

TEST(ReplayTest, AnIdleMatchReplaysOnTheCoreAlone) {
    const LoggedMatch played = PlayLogged("idle", 2, {{"CardCount", "2"}});
    const ReplayResult replay = ReplayMatch(ReadBack(played.lines), true, MAX_FRAMES);
    EXPECT_FALSE(replay.divergence) << DivergenceJson(*replay.divergence);
    EXPECT_EQ(replay.outcome.score.total, played.outcome.score.total);
    EXPECT_EQ(replay.outcome.receipt.balls, played.outcome.receipt.balls);
}

// A tap of the recorded match, moved or delayed: the replay differs first at that very input's
// line. Moved, the replay presses there at the same step; delayed by 30 frames (25 fixed steps),
// the replay meanwhile writes something else, no later than the step the tap now comes at.
TEST(ReplayTest, AChangedInputIsTheFirstDivergenceAtItsStep) {
    const LoggedMatch played = PlayLogged("human", 3);
    size_t down = 0;
    for (size_t i = 0; i < played.events.size() && down == 0; ++i) {
        const auto& e = played.events[i];
        if (e["ev"] == "input" && e["type"] == "down" && e.value("target", "") == "cell" && e["t"] > 20.0)
            down = i;
    }
    ASSERT_GT(down, 0u);
    const long step = played.events[down]["step"];
    struct Case {
        const char* name;
        float dx;
        long frames;
    };
    for (const Case& c : {Case{"moved", 250, 0}, Case{"delayed", 0, 30}}) {
        std::vector<std::string> lines = played.lines;
        for (size_t i : {down, down + 1}) {  // the press and its release
            auto e = played.events[i];
            ASSERT_EQ(e["ev"], "input");
            e["x"] = e["x"].get<double>() + c.dx;
            e["frame"] = e["frame"].get<long>() + c.frames;
            lines[i] = e.dump();
        }
        const ReplayResult replay = ReplayMatch(ReadBack(lines), false, MAX_FRAMES);
        ASSERT_TRUE(replay.divergence) << c.name;
        EXPECT_EQ(replay.divergence->line, down + 1) << c.name;
        EXPECT_DOUBLE_EQ(replay.divergence->t, played.events[down]["t"].get<double>()) << c.name;
        const auto& d = *replay.divergence;
        if (c.frames == 0) {
            EXPECT_EQ(d.step, step);
            EXPECT_NE(std::find(d.members.begin(), d.members.end(), "x"), d.members.end())
                << DivergenceJson(d);
        } else {
            EXPECT_GE(d.step, step) << DivergenceJson(d);
            EXPECT_LE(d.step, step + 25) << DivergenceJson(d);
        }
    }
}

TEST(ReplayTest, ALogThatIsNoMatchLogIsRefused) {
    for (const char* text : {"", "{\"t\":0,\"ev\":\"ball\",\"n\":3}\n", "not json\n"}) {
        std::istringstream in(text);
        std::string error;
        EXPECT_FALSE(ReadReplayLog(in, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

// What a reader of the log alone computes: the final score's parts from the events.
FinalScore TotalsFromLog(const LoggedMatch& m, int32_t cards) {
    FinalScore f;
    int32_t marked = 0;
    for (const auto& e : m.Of("mark")) {
        if (!e.value("markedBefore", false)) ++marked;
        f.speed += e["bonus"].get<int32_t>();
        if (!e["luck"].get<bool>()) continue;
        const std::string kind = e["kind"];
        f.luck += kind == "normal" || kind == "free" ? TQ_Score::LuckSurplus(e["points"])
                                                     : TQ_Score::ComputePickPoints(1, 1).luck;
    }
    f.marking = marked * Game_Constant::SCORE_CORRECT_MARKING;
    int32_t covered = 0;
    for (const auto& e : m.Of("bingo")) {
        f.bingo += static_cast<int32_t>(e["lines"].size()) * Game_Constant::SCORE_CORRECT_BINGO;
        if (e["covered"].get<bool>()) {
            f.bingo += Game_Constant::SCORE_COVER_ALL;
            ++covered;
        }
    }
    const double remain = m.Of("end").at(0)["remain"];
    if (covered == cards)
        f.coverAllTime = static_cast<int32_t>(std::max(0.0, remain)) * Game_Constant::SCORE_COVERALL_TIME;
    for (const char* ev : {"wrong_mark", "wrong_bingo"})
        for (const auto& e : m.Of(ev)) f.penalty += e["points"].get<int32_t>();
    f.sum = f.marking + f.speed + f.luck + f.bingo + f.coverAllTime;
    f.penalty = std::max(f.penalty, -f.sum);
    f.total = f.sum + f.penalty;
    return f;
}

TEST(LogTotalsTest, TheSubmittedTotalAddsUpFromTheLogAlone) {
    int marksOnMarkedCells = 0;
    for (const char* bot : {"perfect", "human", "monkey"}) {
        for (int32_t cards : {1, 2}) {
            for (uint64_t seed : {1u, 6u}) {  // with two cards, 1 (monkey) and 6 (perfect) hit marked cells
                const LoggedMatch m = PlayLogged(bot, seed, {{"CardCount", std::to_string(cards)}});
                ASSERT_TRUE(m.outcome.ok) << m.outcome.error;
                const auto result = m.Of("result").at(0);
                const FinalScore f = TotalsFromLog(m, cards);
                const std::string where =
                    std::string(bot) + " c" + std::to_string(cards) + " s" + std::to_string(seed);
                EXPECT_EQ(f.marking, result["marking"]) << where;
                EXPECT_EQ(f.speed, result["speed"]) << where;
                EXPECT_EQ(f.luck, result["luck"]) << where;
                EXPECT_EQ(f.bingo, result["bingo"]) << where;
                EXPECT_EQ(f.coverAllTime, result["coverallTime"]) << where;
                EXPECT_EQ(f.penalty, result["penalty"]) << where;
                EXPECT_EQ(f.total, result["total"]) << where;
                for (const auto& e : m.Of("mark")) marksOnMarkedCells += e.value("markedBefore", false);
            }
        }
    }
    // The case the flag exists for comes up in these matches.
    EXPECT_GT(marksOnMarkedCells, 0);
}

}  // namespace
}  // namespace app::test
