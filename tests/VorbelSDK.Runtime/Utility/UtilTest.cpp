/*
 * Checks Util's time scaling, random choices, number and text helpers, version comparison and date
 * conversion. Pause and resume are observed through a coroutine waiting on game time. Random tests
 * fix the seed first and then check ranges and shares over many draws. The logging and time zone
 * tests change state beyond their own locals and undo it before they end.
 */
#include "VorbelSDK.Runtime/Utility/Util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"
#include "platform/core/ThreadServices.h"

using namespace VorbelGames::Utility;
using namespace platform;

TEST(Util, PauseTimeHoldsAOneSecondGameWaitForAboutAHundredThousandSeconds) {
    HeadlessLoop h(10.0);  // ten seconds of real time per frame
    Util::PauseTime();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.00001f);
    bool done = false;
    double doneAt = 0;
    // The captures live in this lambda object and not in the coroutine's frame, so wait must
    // outlive both tasks started from it.
    auto wait = [&]() -> Task<void> {
        co_await Delay(1.0);
        done = true;
        // Read from the unscaled clock, since scaled game time would show only about 1 s here.
        doneAt = h.Loop().GetTime().unscaledTime;
    };
    Task<void> t = wait();
    // At a scale of 0.00001 these 99,900 s are 0.999 s of game time, just short of the wait.
    h.Step(9990);  // 99,900 s
    EXPECT_FALSE(done);
    h.Step(20);  // past 100,000 s
    EXPECT_TRUE(done);
    EXPECT_NEAR(doneAt, 100000.0, 10.0);

    done = false;
    Task<void> second = wait();
    h.Step(5000);  // half of it
    EXPECT_FALSE(done);
    Util::ResumeTime();
    // The frame must be shortened before stepping: at full speed a single ten-second frame would
    // end the wait at once. 31 frames of 1/60 s are 0.517 s, just over the half second left.
    h.SetFrameDelta(1.0 / 60);
    h.Step(31);  // the other half second at full speed
    EXPECT_TRUE(done);
}

TEST(Util, RandomPercentageListFollowsTheWeights) {
    Random::InitState(12345);
    const std::vector<float> weights{1, 1, 2};
    const std::vector<int> intWeights{1, 1, 2};
    int counts[3] = {}, intCounts[3] = {};
    // With 20,000 draws the standard deviation of a share is at most about 0.0035, so the 0.03
    // allowed is more than eight of them.
    for (int i = 0; i < 20000; ++i) {
        counts[Util::RandomPercentageList(weights)]++;
        intCounts[Util::RandomPercentageList(intWeights)]++;
    }
    EXPECT_NEAR(counts[2] / 20000.0, 0.5, 0.03);
    EXPECT_NEAR(counts[0] / 20000.0, 0.25, 0.03);
    EXPECT_NEAR(intCounts[2] / 20000.0, 0.5, 0.03);
    const std::vector<float> perTenThousand{2500, 2500, 5000};
    int big = 0;
    for (int i = 0; i < 20000; ++i) big += Util::RandomPerTenThousandSignList(perTenThousand) == 2;
    EXPECT_NEAR(big / 20000.0, 0.5, 0.03);
    const std::vector<float> none{0, 0};
    // Weights that are all zero give index 0, not an error.
    EXPECT_EQ(Util::RandomPercentageList(none), 0);
}

TEST(Util, RandomOperationsKeepTheirRanges) {
    Random::InitState(1);
    for (int i = 0; i < 2000; ++i) {
        float stepped = Util::RandomRange(1.0f, 2.0f, 0.1f);
        float k = stepped / 0.1f;
        ASSERT_NEAR(k, std::round(k), 1e-3);
        ASSERT_GE(stepped, 1.0f - 1e-5f);
        // The upper bound is excluded, so the largest step is 1.9; the limit of 1.95 leaves room
        // for float error.
        ASSERT_LT(stepped, 2.0f - 0.05f);
        int multiple = Util::RandomRange(0, 100, 10);
        ASSERT_EQ(multiple % 10, 0);
        ASSERT_LT(multiple, 100);
    }
    EXPECT_FALSE(Util::RandomPercentage(0));
    EXPECT_TRUE(Util::RandomPercentage(100));
    EXPECT_TRUE(Util::RandomBoolValue(10, 10));
    EXPECT_TRUE(Util::RandomBool(1));  // [0, 1) is always 0, an even number
    const std::vector<std::string> names{"a", "b", "c"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Util::Choice(names));
    EXPECT_EQ(seen.size(), 3u);
    // Equal entries make the result certain whichever one is drawn.
    const int patterns[] = {7, 7};
    EXPECT_EQ(Util::Choice(patterns), 7);
    EXPECT_EQ(Util::Choice(std::array<int, 1>{3}), 3);
    // Only the middle rate is above zero, so the draw must give "y" with its index 1.
    const std::vector<int> rates{0, 5, 0};
    const std::vector<std::string> values{"x", "y", "z"};
    EXPECT_EQ(Util::Choice(rates, values), (std::pair<std::string, int>{"y", 1}));
    EXPECT_THROW(Util::RandomRange(1.0f, 2.0f, 0.0f), std::invalid_argument);
}

TEST(Util, NumbersAndTexts) {
    EXPECT_EQ(Util::FloatToInt(2.9f), 2);
    // Rounds down, where a plain cast to int would give 0.
    EXPECT_EQ(Util::FloatToInt(-0.5f), -1);
    EXPECT_EQ(Util::PercentValueToString(33.7f), "33");
    EXPECT_FLOAT_EQ(Util::Sum(std::vector<float>{0.5f, 1.5f}), 2.0f);
    EXPECT_EQ(Util::CombineTextWithColorCode("FF0000", "hi"), "<color=#FF0000>hi</color>");
    EXPECT_TRUE(Util::CheckHangul("한글 abc 123"));
    // Whole syllables pass, along with Latin letters, digits and spaces, but a lone consonant or
    // vowel fails.
    EXPECT_FALSE(Util::CheckHangul("한ㄱ"));
    EXPECT_FALSE(Util::CheckHangul("ㅏ"));
    EXPECT_FALSE(Util::ExistSpecialChar("Player01"));
    for (const char* s : {"a b", "a_b", "a.b", "a€b", "a«", "£", "x\\y", "'", "a,b", "{"}) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(Util::ExistSpecialChar(s));
    }
}

TEST(Util, CheckHangulLogsEachCharactersCategory) {
    std::vector<std::string> lines;
    // The sink keeps a reference to the local vector, so it must not stay in use after this test.
    platform::PlatformLog::SetSink([&](platform::LogType, std::string_view l) { lines.emplace_back(l); });
    // The category lines are logged as verbose, so the level has to let those through.
    VorbelGames::Logging::Log::SetLevel(VorbelGames::Logging::Log::LogLevel::Verbose);
    Util::CheckHangul("A한");
    platform::ThreadServices::ResetAll();
    EXPECT_EQ(lines,
              (std::vector<std::string>{"[V] [Util] A : UppercaseLetter", "[V] [Util] 한 : OtherLetter"}));
}

TEST(Util, CheckVersion) {
    struct Case {
        const char* app;
        const char* market;
        bool expected;
    };
    // One position where the app's number is greater is enough: 1.9 against 2.0 is true because 9
    // > 0. Positions that only one version has do not count, so 1.2.3 is not ahead of 1.2. Numbers
    // are compared by value, which puts 10 above 9.
    const Case cases[] = {
        {"1.0.1", "1.0.0", true}, {"1.0.0", "1.0.0", false}, {"1.0.0", "1.0.1", false},
        {"2.0", "1.9", true},     {"1.9", "2.0", true},  // positions compared each on its own
        {"1.2.3", "1.2", false},  {"1.2", "0", true},        {"10.0", "9.0", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.app) + " vs " + c.market);
        EXPECT_EQ(Util::CheckVersion(c.app, c.market), c.expected);
    }
    EXPECT_THROW(Util::CheckVersion("1.a", "1.0"), std::invalid_argument);
}

TEST(Util, UniversalToLocalDateTime) {
    const char* savedTz = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string saved = savedTz ? savedTz : "";
    setenv("TZ", "KST-9", 1);  // a fixed +9 h zone, no zone database needed
    tzset();
    // 23:30 plus nine hours is 08:30 the next day, and after 29 February in a leap year that is 1
    // March.
    EXPECT_EQ(Util::UniversalToLocalDateTime("2024-02-29T23:30:05.250Z"),
              (DateTime{2024, 3, 1, 8, 30, 5, 250}));
    // A date that does not exist, or a text in another layout, gives the first day of year 1,
    // still moved by the zone's nine hours.
    EXPECT_EQ(Util::UniversalToLocalDateTime("2024-02-30T23:30:05.250Z"), (DateTime{1, 1, 1, 9, 0, 0, 0}));
    EXPECT_EQ(Util::UniversalToLocalDateTime("2024-02-29 23:30:05"), (DateTime{1, 1, 1, 9, 0, 0, 0}));
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(Util::UniversalToLocalDateTime("1999-12-31T00:00:00.000Z"),
              (DateTime{1999, 12, 31, 0, 0, 0, 0}));
    // TZ belongs to the whole process, so later tests would see the change. A variable that was
    // not set is removed, which is not the same as setting it to empty.
    if (savedTz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
