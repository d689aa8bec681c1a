/*
 * Pins the seeded random streams behind the game's draws, and the text form of large numbers.
 * CreatRandom asks the current seed source for one seed per stream, so a test installs its source
 * first; RandomRange then draws from the stream it is given, and DrawCount tells how many draws
 * that stream has made. Without a source of its own, a test gets seeds from the tournament match.
 * The fixture resets the thread services, so a source set by one test does not reach the next.
 */
#include "game/rules/TQ_Util.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/ThreadServices.h"
#include "platform/tournament/SkillzCrossPlatform.h"
#include "platform/tournament/TournamentLobby.h"

using RT = Game_Enum::eRandomType;

namespace {
class TQ_UtilTest : public ::testing::Test {
protected:
    void TearDown() override { platform::ThreadServices::ResetAll(); }
};

// A seed source that gives each stream the middle of its range and records the calls.
TQ_Util::SeedSource Recording(std::vector<std::pair<int, int>>& calls) {
    // The source keeps a reference to the caller's list, which must outlive its last use.
    return [&calls](int32_t min, int32_t max) {
        calls.emplace_back(min, max);
        return min + 42;
    };
}
}  // namespace

TEST_F(TQ_UtilTest, CreatRandomAsksTheSourceFifteenTimesInIndexOrder) {
    std::vector<std::pair<int, int>> calls;
    TQ_Util::SetSeedSource(Recording(calls));
    TQ_Util::CreatRandom();
    // Stops on a wrong count, because the loop below indexes the list up to 14.
    ASSERT_EQ(calls.size(), 15u);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(calls[static_cast<size_t>(i)], std::make_pair(1000 * i, 1000 * i + 100));
}

TEST_F(TQ_UtilTest, GoldenVectorsPinEveryStream) {
    // Seeds 42, 1042, 2042, ...: the first three draws of RandomRange(0, 75) per stream.
    std::vector<std::pair<int, int>> calls;
    TQ_Util::SetSeedSource(Recording(calls));
    TQ_Util::CreatRandom();
    // A row is a stream and a column is a draw, with results from 0 to 74. A change in any of
    // these numbers means that a given seed no longer produces the same game.
    const std::vector<std::vector<int>> expected{
        {62, 35, 4}, {23, 49, 27}, {0, 50, 38},  {35, 54, 61}, {2, 13, 11},
        {70, 64, 5}, {70, 55, 27}, {13, 64, 15}, {67, 40, 14}, {46, 10, 18},
        {61, 7, 16}, {4, 35, 66},  {38, 43, 52}, {17, 38, 20}, {17, 70, 57},
    };
    for (int s = 0; s < 15; ++s)
        for (int d = 0; d < 3; ++d)
            EXPECT_EQ(TQ_Util::RandomRange(0, 75, static_cast<RT>(s)),
                      expected[static_cast<size_t>(s)][static_cast<size_t>(d)])
                << "stream " << s << " draw " << d;
}

TEST_F(TQ_UtilTest, StreamsAreIndependentAndReseedingRestartsThem) {
    TQ_Util::SetSeedSource([](int32_t min, int32_t) { return min; });
    TQ_Util::CreatRandom();
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(TQ_Util::RandomRange(0, 1000, RT::BINGO_NUMBER));
    // Seeds the streams again with the same values, so the sequence has to start over from its
    // first draw.
    TQ_Util::CreatRandom();
    for (int i = 0; i < 50; ++i) TQ_Util::RandomRange(0, 1000, RT::THEME_TYPE);  // another stream moves
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(TQ_Util::RandomRange(0, 1000, RT::BINGO_NUMBER), first[static_cast<size_t>(i)]);
    // Reseeding also restarts the counters: 20 draws are counted, not the 40 made in total.
    EXPECT_EQ(TQ_Util::DrawCount(RT::BINGO_NUMBER), 20u);
    EXPECT_EQ(TQ_Util::DrawCount(RT::THEME_TYPE), 50u);
    EXPECT_EQ(TQ_Util::DrawCount(RT::LUCK_INDEX), 0u);
}

TEST_F(TQ_UtilTest, EmptyRangeGivesMinAndReversedRangeIsAnError) {
    // The upper bound is exclusive, so 7 to 7 contains no number and the minimum is returned.
    EXPECT_EQ(TQ_Util::RandomRange(7, 7, RT::NORMAL), 7);
    EXPECT_THROW(TQ_Util::RandomRange(8, 7, RT::NORMAL), std::invalid_argument);
    // MAX marks the end of the enum and has no stream behind it.
    EXPECT_THROW(TQ_Util::RandomRange(0, 7, RT::MAX), std::out_of_range);
}

TEST_F(TQ_UtilTest, DefaultSeedsComeFromThePlatformsMatchSource) {
    using namespace platform::tournament;
    // Seeds and draws inside the callback, as a game would at the start of a match. No seed source
    // is set, so the numbers depend on the match seed.
    struct Delegate : SkillzMatchDelegate {
        std::vector<int> draws;
        void OnMatchWillBegin(const Match&) override {
            TQ_Util::CreatRandom();
            for (int i = 0; i < 10; ++i) draws.push_back(TQ_Util::RandomRange(0, 75, RT::BINGO_NUMBER));
        }
        void OnSkillzWillExit() override {}
        void OnProgressionRoomEnter() override {}
    } d;
    TournamentLobby::Reset();
    SkillzCrossPlatform::LaunchSkillz(d);
    MatchSetup setup;
    setup.seed = 31337;
    TournamentLobby::Current().StartMatch(setup);
    // Ends the first match with a score before the same setup is started again.
    TournamentLobby::Current().ReportFinalScore(0);
    // Takes a copy, since the delegate's list is emptied for the second match.
    const auto first = d.draws;
    d.draws.clear();
    TournamentLobby::Current().StartMatch(setup);
    EXPECT_EQ(d.draws, first);
    // The delegate is a local object, so the lobby is reset before it goes out of scope.
    TournamentLobby::Reset();
}

TEST(TQ_UtilText, ThousandsAreGroupedWithCommas) {
    // Covers both sides of a group border, 999 and 1,000, and keeps the sign apart from the
    // grouping. The magnitude of INT32_MIN does not fit in 32 bits, so simply negating it as an
    // int32_t would overflow.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {100000, "100,000"},
        {1234567, "1,234,567"},
        {-30, "-30"},
        {-1234, "-1,234"},
        {INT32_MAX, "2,147,483,647"},
        {INT32_MIN, "-2,147,483,648"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(TQ_Util::GetThousandCommaText(value), text) << value;
}
