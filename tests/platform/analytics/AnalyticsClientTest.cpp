/*
 * Checks the analytics clients that keep events as JSON lines, in memory or in a file, and the
 * current client held for each thread. One helper sends the same events to both kinds, and an
 * injected clock makes the time stamps predictable, so both are compared with one list of lines. A
 * client has to be initialised before it takes events. An event that comes too early or cannot be
 * written returns false and raises the dropped count.
 */
#include "platform/analytics/AnalyticsClient.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "platform/core/ThreadServices.h"
#include "tests/platform/device/DeviceTestSupport.h"

namespace {

using platform::AnalyticsClient;
using platform::JsonLinesAnalyticsClient;
using platform::MemoryAnalyticsClient;

// A clock that moves one millisecond per event, so that every line is known exactly.
AnalyticsClient::TimeSource Ticking(int64_t start) {
    // The count lives behind a shared pointer, so copies of the returned callable go on with the
    // same count instead of each restarting at the first value.
    auto now = std::make_shared<int64_t>(start);
    return [now] { return (*now)++; };
}

// The order here has to match SAMPLE_LINES, because each call takes one clock reading, the
// initialisation included.
void SendTheSampleEvents(AnalyticsClient& client) {
    client.Initialize();
    client.NewDesignEvent("App_Launch");
    client.NewDesignEvent("level", 3);
    client.NewDesignEvent("Test_\"quoted\"", 0.5);
    client.NewBusinessEvent("USD", 199, "gem", "gem_100", "defaultCart");
}

// In these raw strings a backslash and quote are two characters, the JSON escape expected in the
// output. The whole value 3 is expected as 3.0.
const std::vector<std::string> SAMPLE_LINES = {
    R"({"ts":1700000000000,"category":"initialize"})",
    R"({"ts":1700000000001,"category":"design","eventId":"App_Launch"})",
    R"({"ts":1700000000002,"category":"design","eventId":"level","value":3.0})",
    R"({"ts":1700000000003,"category":"design","eventId":"Test_\"quoted\"","value":0.5})",
    R"({"ts":1700000000004,"category":"business","currency":"USD","amount":199,"itemType":"gem","itemId":"gem_100","cartType":"defaultCart"})",
};

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(AnalyticsClient, MemoryClientKeepsExactLines) {
    MemoryAnalyticsClient client(Ticking(1700000000000));
    SendTheSampleEvents(client);
    EXPECT_EQ(client.Lines(), SAMPLE_LINES);
    EXPECT_EQ(client.DroppedEvents(), 0);
}

TEST(AnalyticsClient, FileClientAppendsTheSameLinesToTheDataFolder) {
    devicetest::TempFolder data;
    {
        // The folder "new" does not exist yet, so opening the client has to create it. The block
        // ends the client's life before the file is read back.
        auto client = JsonLinesAnalyticsClient::InDataFolder(data.Path() / "new", Ticking(1700000000000));
        ASSERT_TRUE(client->IsOpen());
        SendTheSampleEvents(*client);
    }
    const std::filesystem::path file = data.Path() / "new" / "analytics.jsonl";
    EXPECT_EQ(ReadLines(file), SAMPLE_LINES);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask leaves only the permission bits: the owner may read and write, group and others get
    // nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A second run appends after the first.
    JsonLinesAnalyticsClient again(file, Ticking(5));
    again.Initialize();
    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), SAMPLE_LINES.size() + 1);
    EXPECT_EQ(lines.back(), R"({"ts":5,"category":"initialize"})");
}

TEST(AnalyticsClient, EventsBeforeInitialisationAreDroppedWithAWarning) {
    devicetest::LogCapture log;
    MemoryAnalyticsClient client(Ticking(0));
    EXPECT_FALSE(client.NewDesignEvent("App_Launch"));
    EXPECT_FALSE(client.NewBusinessEvent("USD", 1, "a", "b", "c"));
    EXPECT_TRUE(client.Lines().empty());
    EXPECT_EQ(client.DroppedEvents(), 2);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"Analytics: design event App_Launch before initialisation; dropped",
                                        "Analytics: business event b before initialisation; dropped"}));
    // The second call only logs; it adds no second "initialize" line.
    client.Initialize();
    client.Initialize();
    EXPECT_TRUE(log.AnyContains("Analytics: already initialised"));
    EXPECT_EQ(client.Lines().size(), 1u);
}

TEST(AnalyticsClient, AFileThatCannotBeOpenedDropsEventsAndSaysSo) {
    devicetest::TempFolder data;
    devicetest::LogCapture log;
    JsonLinesAnalyticsClient client(data.Path() / "missing" / "analytics.jsonl");
    EXPECT_FALSE(client.IsOpen());
    EXPECT_TRUE(log.AnyContains("cannot open"));
    client.Initialize();
    EXPECT_FALSE(client.NewDesignEvent("App_Launch"));
    // The initialize line that could not be written counts too, so one design event makes two.
    EXPECT_EQ(client.DroppedEvents(), 2);
}

TEST(AnalyticsClient, AFailingWriteIsLoggedOnce) {
    // On Linux this device opens normally but fails writes as a full disk would, which reaches the
    // error path after a successful open.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    devicetest::LogCapture log;
    JsonLinesAnalyticsClient client("/dev/full");
    ASSERT_TRUE(client.IsOpen());
    client.Initialize();
    EXPECT_FALSE(client.NewDesignEvent("a"));
    EXPECT_FALSE(client.NewDesignEvent("b"));
    // One initialize line and two design events are lost, yet the log gets a single message.
    EXPECT_EQ(client.DroppedEvents(), 3);
    int failures = 0;
    for (const auto& line : log.lines)
        failures += line.text.find("cannot write to /dev/full") != std::string::npos;
    EXPECT_EQ(failures, 1);
}

TEST(AnalyticsClient, TheCurrentClientIsPerThread) {
    EXPECT_EQ(AnalyticsClient::Current(), nullptr);
    auto client = std::make_shared<MemoryAnalyticsClient>();
    AnalyticsClient::Install(client);
    EXPECT_EQ(AnalyticsClient::Current(), client.get());
    // It starts as a non-null pointer, so the null seen after the join must have been read by the
    // other thread.
    AnalyticsClient* seen = client.get();
    std::thread([&] { seen = AnalyticsClient::Current(); }).join();
    EXPECT_EQ(seen, nullptr);
    platform::ThreadServices::ResetAll();
    EXPECT_EQ(AnalyticsClient::Current(), nullptr);
}

}  // namespace
