/*
 * Covers the version rules of ServerConnector as plain functions, with no request sent. One places
 * this build's version against a server list, one picks the highest entry of a list and one
 * compares two versions. Components are compared as numbers from left to right. Text that cannot
 * be compared ends as Error or an empty optional, except that a list with a single entry yields
 * that entry unparsed.
 */
#include <gtest/gtest.h>

#include "VorbelSDK.Runtime/Server/ServerConnector.h"
#include "tests/VorbelSDK.Runtime/Server/ServerTestSupport.h"

using namespace VorbelGames;
using List = std::vector<std::string>;

TEST(VersionRule, StatesForAListAndThisBuild) {
    struct Case {
        List list;
        std::string app;
        VersionState expected;
    };
    // The highest entry is the yardstick: the same text gives Equal, a larger version
    // HigherThanServer, a lower but listed one RequireUpdate, and the rest RequireForceUpdate.
    // With 1.2.0 and 1.2.5 the yardstick is 1.2.5, so 1.2.3 is forced although it is newer than
    // the listed 1.2.0. A negative component, or one as large as 99999999999, makes the comparison
    // an Error.
    const Case cases[] = {
        {{"1.10.0", "1.9.0"}, "1.9.0", VersionState::RequireUpdate},  // components compare as numbers
        {{"1.2.0", "1.2.5"}, "1.2.5", VersionState::Equal},
        {{"1.2.0", "1.2.5"}, "1.3.0", VersionState::HigherThanServer},
        {{"1.2.0", "1.2.5"}, "1.2.0", VersionState::RequireUpdate},
        {{"1.2.0", "1.2.5"}, "1.1.0", VersionState::RequireForceUpdate},
        {{"1.2.0", "1.2.5"}, "1.2.3", VersionState::RequireForceUpdate},
        {{"1.2"}, "1.2.0", VersionState::RequireForceUpdate},  // not equal, not higher, not listed
        {{"1.2.0"}, "1.2", VersionState::RequireForceUpdate},
        {{"1.2.0"}, "1.2.0.1", VersionState::RequireForceUpdate},  // the common part decides
        {{"2.0.0"}, "10.0.0", VersionState::HigherThanServer},
        {{"1.0.0", "1.0.0"}, "1.0.0", VersionState::Equal},
        {{"x.y"}, "x.y", VersionState::Equal},  // a single entry is taken as it is
        {{"x.y"}, "1.0", VersionState::Error},
        {{"1.0", "1.a"}, "1.0", VersionState::Error},
        {{"1.0.0", "1.0"}, "1.0.0", VersionState::Error},  // an entry shorter than the first
        {{"1.0", "1.0.0"}, "1.0", VersionState::Equal},    // longer ones are fine
        {{"1.0", "99999999999.0"}, "1.0", VersionState::Error},
        {{"1.0", "-1.0"}, "1.0", VersionState::Error},
        {{"1.0", "2.0"}, "one", VersionState::Error},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServerConnector::CheckVersionState(c.app, c.list), c.expected)
            << c.app << " against " << ::testing::PrintToString(c.list);
}

TEST(VersionRule, AMissingOrEmptyListIsAnErrorWithItsLine) {
    // Replacing the log sink is enough here, as these functions need no loop or HTTP client.
    servertest::LogCapture log;
    EXPECT_EQ(ServerConnector::CheckVersionState("1.0.0", std::nullopt), VersionState::Error);
    EXPECT_EQ(ServerConnector::CheckVersionState("1.0.0", List{}), VersionState::Error);
    EXPECT_EQ(ServerConnector::CheckVersionState("1.0.0", List{"1.0", "1.b"}), VersionState::Error);
    ASSERT_EQ(log.lines.size(), 3u) << log.Dump();
    // The text after the message tells the cases apart: nothing for a missing list, [] for an
    // empty one, otherwise the entries joined by a comma and a space.
    EXPECT_EQ(log.lines[0].text, "서버 버전 리스트에 문제가 있음. ");
    EXPECT_EQ(log.lines[1].text, "서버 버전 리스트에 문제가 있음. []");
    EXPECT_EQ(log.lines[2].text, "서버 버전 리스트에 문제가 있음. [1.0, 1.b]");
}

TEST(VersionRule, HighestVersionKeepsTheFirstOfEqualsAndLogsIt) {
    servertest::LogCapture log;
    // The result line is written at Verbose, so a stricter level would hide it from the checks
    // below.
    Logging::Log::SetLevel(Logging::Log::LogLevel::Verbose);
    struct Case {
        List list;
        // Empty when two entries cannot be compared, which differs from the empty string returned
        // for an empty list.
        std::optional<std::string> highest;
    };
    // An entry must be strictly larger to replace the best so far, so equal values keep the
    // earlier text. In the last row the first components tie and "1" has no second one to compare
    // with 0, hence no result.
    const Case cases[] = {
        {{}, ""},
        {{"not a version"}, "not a version"},
        {{"1.2.3", "1.10.0", "1.9.9"}, "1.10.0"},
        {{"1.2", "01.2", "1.2"}, "1.2"},  // equal values: the one received first
        {{"01.2", "1.2"}, "01.2"},
        {{"1.0", "1.0.5", "1.0.9"}, "1.0"},  // only the first entry's components count
        {{"2.0", "1"}, "2.0"},               // decided at the first component, the short one never compared
        {{"1.0", "1"}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ServerConnector::GetHighestVersionString(c.list), c.highest);
    EXPECT_TRUE(log.Has("[V] [ServerConnector] GetHighestVersionString result: 1.10.0")) << log.Dump();
    // Has compares whole lines, so only the empty list's result, with nothing after the colon, can
    // match.
    EXPECT_TRUE(log.Has("[V] [ServerConnector] GetHighestVersionString result: ")) << log.Dump();
}

TEST(VersionRule, HigherThanLatestComparesTheCommonComponents) {
    struct Case {
        std::string app, latest;
        std::optional<bool> higher;
    };
    // The first differing component decides: 1.3 against 1.2.9 is higher because 3 > 2, and the 9
    // plays no part. 1.2.0 against 1.2 ties on the two shared components, which is not higher. The
    // empty component in 1..2 leaves no answer.
    const Case cases[] = {
        {"1.2.1", "1.2.0", true}, {"1.2.0", "1.2.1", false},     {"1.3", "1.2.9", true},
        {"1.2.0", "1.2", false},  {"1.2", "1.2.0", false},       {"2", "1.9.9", true},
        {"1.2", "1.2", false},    {"1..2", "1.0", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServerConnector::CheckHigherThanLatestVersion(c.app, c.latest), c.higher)
            << c.app << " vs " << c.latest;
}
