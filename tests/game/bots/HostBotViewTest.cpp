// The bots' view keeps the cells it read while the cards' versions stay: whatever a match does to
// them (marks by taps and by items, numbers an item replaces, the card switch), the kept cells and
// masks are the ones a fresh read of the host gives in the same frame. And its version stays only
// while a look would decide nothing new: the perfect bot sleeps through those frames.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "game/bots/Bot.h"
#include "game/bots/HostBotView.h"
#include "game/bots/PerfectBot.h"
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

// Passes taps on and counts them.
class CountingActions final : public bots::BotActions {
public:
    explicit CountingActions(bots::BotActions* actions = nullptr) : _actions(actions) {}
    void Tap(bots::Vector2 point, int holdFrames) override {
        ++taps;
        if (_actions) _actions->Tap(point, holdFrames);
    }
    void BackKey() override {
        ++taps;
        if (_actions) _actions->BackKey();
    }
    int taps = 0;

private:
    bots::BotActions* _actions;
};

// A match on the rig with a bots' view that hears of every ball, as the sessions wire it.
struct ViewedMatch {
    explicit ViewedMatch(MatchOptions options) {
        balls.view = &view;
        options.observer = &balls;
        rig.Start(options);
    }
    struct Balls final : InGame_MatchObserver {
        bots::HostBotView* view = nullptr;
        void OnBall(const InGame_EventTime&, int32_t number, bool) override { view->OnBall(number); }
    };
    Balls balls;  // first, so that it outlives the match that calls it
    MatchRig rig;
    bots::HostBotView view{rig.Host(), rig.Loop().Loop()};
};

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
        ViewedMatch match(PlayTest::Options(c.seed, PlayTest::Params(2, 60)));
        MatchRig& rig = match.rig;
        bots::HostBotView& view = match.view;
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

// In every frame where the version stayed and the perfect bot's last look tapped nothing (on the
// same side of its item hold), a fresh look, one that ignores the version, taps nothing either.
// Two cards and a long match, so the items come and their selections run.
TEST(HostBotViewTest, AStillVersionMeansALookWouldTapNothing) {
    for (uint64_t seed : {21u, 22u, 23u}) {
        SCOPED_TRACE(seed);
        ViewedMatch match(PlayTest::Options(seed, PlayTest::Params(2, 90)));
        MatchRig& rig = match.rig;
        bots::HostBotView& view = match.view;
        bots::PerfectBot bot;
        bots::ScriptedBotActions actions(rig.Player(), rig.Loop().Loop().GetTime());
        std::set<bots::SelectionKind> selections;
        uint64_t lastVersion = 0;
        bool lastTapped = true, lastHolding = false;
        long frames = 0, still = 0;
        while (!rig.Host().IsAtResult() && frames < 60L * 150) {
            rig.Step();
            ++frames;
            view.Refresh();
            ASSERT_NE(view.Version(), 0u);
            selections.insert(view.Selection());
            const bool holding = view.RemainTime() > bots::PerfectBot::HOLD_TARGETED_ITEMS_UNTIL;
            if (view.Version() == lastVersion && !lastTapped && holding == lastHolding) {
                ++still;
                bots::PerfectBot fresh;
                CountingActions probe;
                fresh.Act(view, probe);
                ASSERT_EQ(probe.taps, 0) << "frame " << frames << ", version " << view.Version();
            }
            CountingActions counted(&actions);
            bot.Act(view, counted);
            lastVersion = view.Version();
            lastTapped = counted.taps > 0;
            lastHolding = holding;
        }
        EXPECT_TRUE(rig.Host().IsAtResult());
        EXPECT_GT(still, frames / 2);  // the version is no stand-in for the frame count
        selections.erase(bots::SelectionKind::None);
        EXPECT_FALSE(selections.empty());
    }
}

// A node that hides or shows again with nothing else changed (here a cell of the card in view)
// moves the version, and a read that finds nothing changed leaves it.
TEST(HostBotViewTest, ANodeThatHidesOrShowsMovesTheVersion) {
    MatchRig rig;
    bots::HostBotView view(rig.Host(), rig.Loop().Loop());
    rig.Start(PlayTest::Options(31, PlayTest::Params(1, 60)));
    ASSERT_TRUE(PlayTest::RunToStatus(rig, TQ::eInGameStatus::Play));
    view.Refresh();
    platform::Node* cell = nullptr;
    for (const MatchCellView& c : rig.Host().Cells())
        if (c.inView && c.node != nullptr && !c.marked) cell = c.node;
    ASSERT_NE(cell, nullptr);
    const uint64_t before = view.Version();
    view.Refresh();
    EXPECT_EQ(view.Version(), before);
    cell->SetActive(false);
    view.Refresh();
    const uint64_t hidden = view.Version();
    EXPECT_NE(hidden, before);
    cell->SetActive(true);
    view.Refresh();
    EXPECT_NE(view.Version(), hidden);
}
