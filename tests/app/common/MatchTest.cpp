#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "app/common/BatchRunner.h"
#include "app/common/MatchSession.h"
#include "game/host/MatchHost.h"
#include "platform/localization/Localization.h"
#include "platform/tournament/TournamentLobby.h"
#include "tests/app/common/MatchTestUtil.h"

namespace app::test {
namespace {

using nlohmann::ordered_json;

const std::vector<std::string> BOTS{"idle", "perfect", "human", "monkey"};

ordered_json WithoutTime(ordered_json e) {
    e.erase("t");
    return e;
}

TEST(MatchTest, TheSeedFixesTheMatchRecordAndTheBallsWhateverTheBotDoes) {
    const std::vector<GameParamList> paramSets{
        {}, {{"CardCount", "2"}, {"PlayTime", "60"}, {"BingoBallTime", "1.5"}}};
    for (uint64_t seed : {1u, 2u, 77u}) {
        for (const auto& params : paramSets) {
            std::vector<LoggedMatch> runs;
            for (const auto& bot : BOTS) runs.push_back(PlayLogged(bot, seed, params));
            const auto reference = runs.front().Of("match");
            ASSERT_EQ(reference.size(), 1u);
            EXPECT_EQ(reference[0]["seed"], seed);
            EXPECT_EQ(reference[0]["cards"].size(), params.empty() ? 1u : 2u);
            for (size_t b = 0; b < runs.size(); ++b) {
                const auto& run = runs[b];
                ASSERT_TRUE(run.outcome.ok) << BOTS[b] << " seed " << seed << ": " << run.outcome.error;
                const auto match = run.Of("match");
                ASSERT_EQ(match.size(), 1u);
                EXPECT_EQ(WithoutTime(match[0]), WithoutTime(reference[0])) << BOTS[b] << " seed " << seed;
                // A match that ends sooner (cleared, quit) called a prefix of the same balls.
                const auto a = runs.front().Balls(), other = run.Balls();
                const size_t n = std::min(a.size(), other.size());
                EXPECT_TRUE(std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(n), other.begin()))
                    << BOTS[b] << " seed " << seed;
                EXPECT_GT(n, 0u);
            }
        }
    }
}

TEST(MatchTest, TheEventLogTellsTheMatchInOrder) {
    for (const auto& bot : BOTS) {
        const LoggedMatch m = PlayLogged(bot, 5);
        ASSERT_TRUE(m.outcome.ok) << bot << ": " << m.outcome.error;
        double last = -1e9;
        bool played = false;
        for (const auto& e : m.events) {
            // "t" and "ev" lead every object; it is negative only before Play. Events of the play
            // step carry their fixed step's time, which trails the frame's time by less than one
            // step, so a step event may follow a press of the frame before by up to 0.02 s.
            ASSERT_GE(e.size(), 2u);
            EXPECT_EQ(e.begin().key(), "t");
            EXPECT_EQ(std::next(e.begin()).key(), "ev");
            const double t = e["t"].get<double>();
            EXPECT_GE(t, last - 0.02) << bot << " " << e.dump();
            last = std::max(last, t);
            if (e["ev"] == "state" && e["state"] == "Play") played = true;
            if (played) {
                EXPECT_GE(t, 0.0) << e.dump();
            } else {
                EXPECT_LE(t, 0.0) << e.dump();
            }
        }
        EXPECT_EQ(m.events.front()["ev"], "match");
        EXPECT_EQ(m.Of("end").size(), 1u);
        ASSERT_EQ(m.Of("result").size(), 1u);
        const auto result = m.Of("result")[0];
        EXPECT_EQ(result["total"], m.outcome.score.total);
        EXPECT_EQ(result["marking"], m.outcome.score.marking);
        EXPECT_EQ(m.Of("end")[0]["reason"], m.outcome.endReason);
        // The result panel's first submission is answered (no faults injected here): one "submit",
        // after the result, and no fallback.
        const auto submits = m.Of("submit");
        ASSERT_EQ(submits.size(), 1u) << bot;
        EXPECT_EQ(submits[0]["attempt"], 1);
        EXPECT_EQ(submits[0]["ok"], true);
        EXPECT_GE(submits[0]["t"].get<double>(), result["t"].get<double>());
        EXPECT_TRUE(m.Of("fallback").empty());
        // Balls are distinct; a normal mark is of a ball called before it.
        const auto balls = m.Balls();
        EXPECT_EQ(std::set<int>(balls.begin(), balls.end()).size(), balls.size());
        std::set<int> called;
        for (const auto& e : m.events) {
            if (e["ev"] == "ball") called.insert(e["n"].get<int>());
            if (e["ev"] == "mark" && e["kind"] == "normal") {
                EXPECT_TRUE(called.count(e["n"].get<int>())) << e.dump();
            }
            if (e["ev"] == "wrong_mark") {
                EXPECT_FALSE(called.count(e["n"].get<int>())) << e.dump();
            }
        }
    }
}

TEST(MatchTest, BotsPlayAsTheyShould) {
    const LoggedMatch idle = PlayLogged("idle", 9);
    ASSERT_TRUE(idle.outcome.ok) << idle.outcome.error;
    EXPECT_EQ(idle.outcome.endReason, "timeover");
    EXPECT_EQ(idle.outcome.score.total, 0);
    EXPECT_TRUE(idle.Of("mark").empty());

    const LoggedMatch perfect = PlayLogged("perfect", 9);
    ASSERT_TRUE(perfect.outcome.ok) << perfect.outcome.error;
    EXPECT_TRUE(perfect.Of("wrong_mark").empty());
    EXPECT_TRUE(perfect.Of("wrong_bingo").empty());
    EXPECT_FALSE(perfect.Of("bingo").empty());
    // Every called number on the card is marked at its ball's full speed bonus.
    for (const auto& mark : perfect.Of("mark"))
        if (mark["kind"] == "normal") {
            EXPECT_EQ(mark["speedType"], 4) << mark.dump();
        }

    int humanMistakes = 0, humanMarks = 0;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        const LoggedMatch human = PlayLogged("human", seed);
        ASSERT_TRUE(human.outcome.ok) << human.outcome.error;
        humanMistakes += static_cast<int>(human.Of("wrong_mark").size() + human.Of("wrong_bingo").size());
        humanMarks += static_cast<int>(human.Of("mark").size());
        EXPECT_LT(human.outcome.score.total, PlayLogged("perfect", seed).outcome.score.total) << seed;
    }
    EXPECT_GT(humanMistakes, 0);
    EXPECT_GT(humanMarks, 0);
}

TEST(MatchTest, TheLogOnlyObservesAndThreadsKeepMatchesApart) {
    // The same seeds alone and four at a time on four threads, with and without a log.
    const auto play = [](uint64_t seed) {
        return PlayHeadlessMatch(Quiet(seed % 2 ? "human" : "perfect", seed));
    };
    const auto batch = RunBatch(20, 8, 4, play);
    for (const auto& parallel : batch.outcomes) {
        ASSERT_TRUE(parallel.ok) << parallel.error;
        const MatchOutcome alone = play(parallel.seed);
        const LoggedMatch logged = PlayLogged(parallel.seed % 2 ? "human" : "perfect", parallel.seed);
        for (const MatchOutcome* o : {&alone, &logged.outcome}) {
            EXPECT_EQ(o->score.total, parallel.score.total) << parallel.seed;
            EXPECT_EQ(o->score.speed, parallel.score.speed) << parallel.seed;
            EXPECT_EQ(o->endReason, parallel.endReason) << parallel.seed;
            EXPECT_EQ(o->frames, parallel.frames) << parallel.seed;
        }
    }
}

// The window's session keeps the result panel on screen after the platform took the score, until
// its countdown hands control back; a headless run may end as soon as the score is through.
TEST(MatchTest, TheWindowKeepsTheResultPanelUntilControlGoesBack) {
    struct Case {
        bool overAtSubmission;
        double minAfter, maxAfter;  // game seconds from the accepted score to the end
    };
    for (const Case c : {Case{false, 20.0, 23.0}, Case{true, 0.0, 0.1}}) {
        SCOPED_TRACE(c.overAtSubmission);
        HeadlessMatchSetup setup = Quiet("idle", 3, {{"PlayTime", "10"}});
        setup.session.overAtSubmission = c.overAtSubmission;
        std::optional<double> accepted;
        double last = 0;
        bool panelThroughout = true;
        const MatchOutcome o = PlayHeadlessMatch(setup, [&](MatchSession& session) {
            const auto& lobby = platform::tournament::TournamentLobby::Current();
            if (!accepted && lobby.Ledger().OutcomeOf(lobby.LastMatchNumber()).submittedScore)
                accepted = session.SincePlay();
            if (accepted && !lobby.Ledger().OutcomeOf(lobby.LastMatchNumber()).returned && !session.IsOver())
                panelThroughout = panelThroughout && session.Host().IsAtResult();
            last = session.SincePlay();
            return true;
        });
        ASSERT_TRUE(o.ok) << o.error;
        ASSERT_TRUE(accepted);
        EXPECT_TRUE(panelThroughout);
        EXPECT_GE(last - *accepted, c.minAfter);
        EXPECT_LE(last - *accepted, c.maxAfter);
    }
}

TEST(MatchTest, AMonkeyMatchIsTheSameWhateverTheThreadPlayedBefore) {
    // The monkey's random taps meet the board where the shake after a wrong tap left it, and the
    // shake's jitter comes from the presentation's per-thread generator: it must restart per match.
    // Whatever the thread did before, even a match left in the middle, leaves no trace.
    const uint64_t seed = 3;
    std::vector<std::string> fresh;
    std::thread([&] { fresh = PlayLogged("monkey", seed).lines; }).join();
    ASSERT_FALSE(fresh.empty());
    const std::vector<std::pair<std::string, std::function<void()>>> before = {
        {"another monkey match", [] { PlayLogged("monkey", seed + 100); }},
        {"a two-card match of a minute",
         [] {
             PlayLogged("human", 8, {{"CardCount", "2"}, {"PlayTime", "60"}});
         }},
        {"a match left in the middle",
         [] {
             HeadlessMatchSetup setup = Quiet("perfect", 5);
             setup.stopAfterFrames = 60L * 20;
             PlayHeadlessMatch(setup);
         }},
    };
    for (const auto& [what, play] : before) {
        std::vector<std::string> after;
        std::thread([&, &play = play] {
            play();
            after = PlayLogged("monkey", seed).lines;
        }).join();
        EXPECT_EQ(after, fresh) << "after " << what;
    }
}

TEST(MatchTest, AMatchThatEndsWithAPressOnTheResultClosesCleanly) {
    // The monkey's last press of seed 59 lands on the result panel, so the pointer still names the
    // panel when the match is torn down: the panel must go (and keep its bests) while the thread's
    // store lives, not after it.
    const MatchOutcome o = PlayHeadlessMatch(Quiet("monkey", 59));
    EXPECT_TRUE(o.ok) << o.error;
}

TEST(MatchTest, AStuckMatchIsReportedAsSuch) {
    HeadlessMatchSetup setup = Quiet("idle", 3);
    setup.maxFrames = 600;
    const MatchOutcome o = PlayHeadlessMatch(setup);
    EXPECT_FALSE(o.ok);
    EXPECT_NE(o.error.find("stuck"), std::string::npos);
}

TEST(MatchTest, ABareMatchShowsItsCaptionsFromTheTermTables) {
    bool looked = false;
    PlayHeadlessMatch(Quiet("idle", 3), [&](MatchSession&) {
        for (const char* term : {"UI/Play_Score", "UI/Play_Fever", "UI/Play_Item", "UI/Play_Card1Of2"}) {
            const std::string text = platform::Localization::GetTranslation(term);
            EXPECT_FALSE(text.empty()) << term;
            EXPECT_NE(text, term) << "a raw term on the play screen";
        }
        looked = true;
        return false;
    });
    EXPECT_TRUE(looked);
}

}  // namespace
}  // namespace app::test
