/*
 * Checks how match parameters given as text become the card count, the play time and the time per
 * ball, and which bad texts cause a warning. One table holds the inputs with the expected values
 * and warnings; RunAllCases applies its rows to the thread's data manager and compares the outcome
 * with the log lines caught by the fixture. The table runs once under the normal locale and once
 * under one with a decimal comma, because the result must not depend on it. A last test sets the
 * same three values from a tournament name.
 */
#include "game/rules/TQ_GameParams.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/core/ThreadServices.h"

using VorbelGames::Logging::Log;

namespace {

// A decimal comma and a point for thousands, as many device languages write numbers.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The string holds the byte value 3, not the digit, and means groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

struct ParamCase {
    std::map<std::string, std::string> params;
    Game_Enum::ePlayCardType cards;
    float playTime;
    float ballTime;
    // Listed in the order in which the warnings are logged; an empty list demands that nothing is
    // logged.
    std::vector<std::string> warnedAbout;  // parameters named in warnings
};

const std::vector<ParamCase>& Cases() {
    using C = Game_Enum::ePlayCardType;
    // Only the exact text "2" gives two cards; " 2", "2.0" and "3" fall back to one card without a
    // warning. The times allow blanks around them. PlayTime takes whole numbers, so "+120" is 120
    // but "60.5" is refused, while BingoBallTime takes decimals, so "25e-1" is 2.5. The value
    // 1e-60 is positive but too small for a float, and it is refused like zero.
    static const std::vector<ParamCase> cases{
        {{}, C::Card1, 90, 2, {}},
        {{{"CardCount", "1"}, {"PlayTime", "60"}}, C::Card1, 60, 2, {}},
        {{{"CardCount", "2"}}, C::Card2, 90, 2, {}},
        {{{"CardCount", " 2"}}, C::Card1, 90, 2, {}},
        {{{"CardCount", "3"}}, C::Card1, 90, 2, {}},
        {{{"CardCount", "2.0"}}, C::Card1, 90, 2, {}},
        {{{"BingoBallTime", "2.5"}}, C::Card1, 90, 2.5f, {}},
        {{{"BingoBallTime", "3"}, {"PlayTime", "+120"}}, C::Card1, 120, 3, {}},
        {{{"BingoBallTime", " 1.25 "}, {"PlayTime", " 45 "}}, C::Card1, 45, 1.25f, {}},
        {{{"BingoBallTime", "25e-1"}}, C::Card1, 90, 2.5f, {}},
        // Texts no game can use keep the default and say which parameter.
        {{{"PlayTime", "abc"}}, C::Card1, 90, 2, {"PlayTime"}},
        {{{"PlayTime", ""}}, C::Card1, 90, 2, {"PlayTime"}},
        {{{"PlayTime", "0"}}, C::Card1, 90, 2, {"PlayTime"}},
        {{{"PlayTime", "-30"}}, C::Card1, 90, 2, {"PlayTime"}},
        {{{"PlayTime", "60.5"}}, C::Card1, 90, 2, {"PlayTime"}},
        {{{"PlayTime", "1e999"}}, C::Card1, 90, 2, {"PlayTime"}},
        {{{"PlayTime", "99999999999"}}, C::Card1, 90, 2, {"PlayTime"}},
        {{{"PlayTime", "86401"}}, C::Card1, 90, 2, {"PlayTime"}},
        {{{"BingoBallTime", "abc"}}, C::Card1, 90, 2, {"BingoBallTime"}},
        {{{"BingoBallTime", ""}}, C::Card1, 90, 2, {"BingoBallTime"}},
        {{{"BingoBallTime", "1e999"}}, C::Card1, 90, 2, {"BingoBallTime"}},
        {{{"BingoBallTime", "nan"}}, C::Card1, 90, 2, {"BingoBallTime"}},
        {{{"BingoBallTime", "inf"}}, C::Card1, 90, 2, {"BingoBallTime"}},
        {{{"BingoBallTime", "0"}}, C::Card1, 90, 2, {"BingoBallTime"}},
        {{{"BingoBallTime", "-2.5"}}, C::Card1, 90, 2, {"BingoBallTime"}},
        {{{"BingoBallTime", "1e-60"}}, C::Card1, 90, 2, {"BingoBallTime"}},
        {{{"BingoBallTime", "2,5"}}, C::Card1, 90, 2, {"BingoBallTime"}},
        {{{"BingoBallTime", "2.5s"}}, C::Card1, 90, 2, {"BingoBallTime"}},
        {{{"PlayTime", "x"}, {"BingoBallTime", "y"}, {"CardCount", "2"}},
         C::Card2,
         90,
         2,
         {"PlayTime", "BingoBallTime"}},
    };
    return cases;
}

class TQ_GameParamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TQ_DataManager::Reset();
        Log::SetLevel(Log::LogLevel::Warning);
        // SetSink hands back the sink it replaces, which is kept for TearDown. The text is copied
        // into a string because a view does not own its characters.
        _previousSink = platform::PlatformLog::SetSink(
            [this](platform::LogType, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // The installed sink captures this fixture, so it must be gone before the fixture is
        // destroyed.
        platform::PlatformLog::SetSink(_previousSink);
        platform::ThreadServices::ResetAll();
    }

    void RunAllCases() {
        for (const ParamCase& c : Cases()) {
            // Warnings of the previous row must not count towards this one.
            lines.clear();
            TQ_DataManager& data = TQ_DataManager::Instance();
            data.PLAY_TIME = 1.0f;  // the defaults must come back even over another match's values
            data.BINGO_BALL_TIME = 9.0f;
            // Starts from two cards, so a row that expects one card also proves that the default
            // was written back.
            data.playCardType = Game_Enum::ePlayCardType::Card2;
            data.ApplyGameParams(c.params);
            const std::string label = ::testing::PrintToString(c.params);
            EXPECT_EQ(data.playCardType, c.cards) << label;
            EXPECT_EQ(data.PLAY_TIME, c.playTime) << label;
            EXPECT_EQ(data.BINGO_BALL_TIME, c.ballTime) << label;
            EXPECT_TRUE(std::isfinite(data.PLAY_TIME.Get()) && std::isfinite(data.BINGO_BALL_TIME.Get()))
                << label;
            // Stops here on a wrong count, because the loop below uses the same index for both
            // lists.
            ASSERT_EQ(lines.size(), c.warnedAbout.size()) << label;
            for (size_t i = 0; i < lines.size(); ++i) {
                // Searching backwards from position 0 can only match at the start, so this tests
                // the prefix of the line.
                EXPECT_EQ(lines[i].rfind("[W] [TQ_DataManager] ", 0), 0u) << lines[i];
                EXPECT_NE(lines[i].find("\"" + c.warnedAbout[i] + "\""), std::string::npos) << lines[i];
            }
        }
    }

    std::vector<std::string> lines;

private:
    platform::LogSink _previousSink;
};

}  // namespace

TEST_F(TQ_GameParamsTest, ParametersSetTheMatchAndBadTextsKeepTheDefaults) {
    RunAllCases();
}

TEST_F(TQ_GameParamsTest, ParsingIgnoresACommaDecimalLocale) {
    // The locale object takes ownership of the facet and deletes it, so no delete is needed here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Where the system has a comma-decimal C locale, switch to it too; the C++ facet alone already
    // changes what stream-based parsing would read.
    std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    // The first name the system knows is used, and knowing none of them is no failure. The old
    // name was copied to a string beforehand, since a later setlocale call may overwrite the text
    // its pointer refers to.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) break;
    RunAllCases();
    EXPECT_EQ(TQ_GameParams::ParseBingoBallTime("2.5"), 2.5f);
    EXPECT_EQ(TQ_GameParams::ParseBingoBallTime("2,5"), std::nullopt);
    // Both locales belong to the whole process and would reach later tests. This point is reached
    // even after a failed assertion in RunAllCases, as that leaves only the helper.
    std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previous);
}

TEST_F(TQ_GameParamsTest, TournamentNameSetsTheExpertMatch) {
    TQ_DataManager& data = TQ_DataManager::Instance();
    data.SetMatchForTournamentName("Expert");
    EXPECT_EQ(data.playCardType, Game_Enum::ePlayCardType::Card2);
    EXPECT_EQ(data.PLAY_TIME, 120.0f);
    EXPECT_EQ(data.BINGO_BALL_TIME, 3.0f);
    // The name must match exactly: lower-case "expert" and an empty name give the default match.
    for (std::string_view other : {"", "expert", "Beginner"}) {
        // Sets the expert values first, so the defaults have to replace them and not merely be
        // there already.
        data.SetMatchForTournamentName("Expert");
        data.SetMatchForTournamentName(other);
        EXPECT_EQ(data.playCardType, Game_Enum::ePlayCardType::Card1);
        EXPECT_EQ(data.PLAY_TIME, 90.0f);
        EXPECT_EQ(data.BINGO_BALL_TIME, 2.0f);
    }
}
