/*
 * Checks how the analytics manager starts its adapters and passes events on to them, and what the
 * GameAnalytics adapter writes to an in-memory client. Stand-alone journal adapters share one
 * list, which makes the order of calls across adapters visible. Their start-up finishes only when
 * a test completes `started`, so a test can stop between two adapters. The fixture installs the
 * client before a test adds adapters, and its log capture shows the warnings.
 */
#include "VorbelSDK.Runtime/Analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include "VorbelSDK.Runtime/Analytics/GameAnalyticsAdapter.h"
#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/core/Awaitables.h"
#include "platform/core/MainLoop.h"
#include "platform/core/TaskCompletionSource.h"
#include "platform/core/ThreadServices.h"
#include "tests/platform/device/DeviceTestSupport.h"

namespace {

using VorbelGames::Analytics::AnalyticsManager;
using VorbelGames::Analytics::AnalyticsNameAttribute;
using VorbelGames::Analytics::AnalyticsType;
using VorbelGames::Analytics::GameAnalyticsAdapter;
using VorbelGames::Analytics::IAnalyticsAdapter;
using VorbelGames::Logging::Log;

// Records every call in a shared journal; its start-up completes only when the test says so.
class JournalAdapter : public IAnalyticsAdapter {
public:
    JournalAdapter(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal) {}
    platform::Task<void> InitializeAsync() override {
        // Written as soon as the method is called; the "init ends" entry must wait for `started`.
        _journal.push_back(_name + " init begins");
        platform::Task<void> wait = started.GetTask();
        co_await wait;
        _journal.push_back(_name + " init ends");
    }
    void LogEvent(const std::string& e) override { _journal.push_back(_name + " event " + e); }
    void LogEvent(const std::string& e, int32_t v) override {
        _journal.push_back(_name + " event " + e + "=" + std::to_string(v));
    }
    void Level(int32_t level) override { _journal.push_back(_name + " level " + std::to_string(level)); }
    // The price and the third argument are left out of the entry; currency and item id are enough
    // to tell that the call arrived.
    void Purchased(float, const std::string& currency, const std::string&,
                   const std::string& itemId) override {
        _journal.push_back(_name + " purchase " + currency + " " + itemId);
    }
    // Public so that a test can end the start-up. Completing it resumes the waiting coroutine at
    // once, without a frame of the loop.
    platform::TaskCompletionSource<void> started;

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

// Adds the mark that ties an adapter to an AnalyticsType. A plain JournalAdapter has none, so no
// list of types can select it.
class MarkedAdapter final : public JournalAdapter, public AnalyticsNameAttribute {
public:
    MarkedAdapter(AnalyticsType type, std::string name, std::vector<std::string>& journal)
        : JournalAdapter(std::move(name), journal), AnalyticsNameAttribute(type) {}
};

struct ManagerFixture : ::testing::Test {
    devicetest::LogCapture log;
    platform::HeadlessLoop loop;
    // The clock is fixed at 7, which is the "ts" value in the expected lines.
    std::shared_ptr<platform::MemoryAnalyticsClient> client =
        std::make_shared<platform::MemoryAnalyticsClient>([] { return int64_t{7}; });
    AnalyticsManager manager;
    std::vector<std::string> journal;

    ManagerFixture() {
        Log::SetLevel(Log::LogLevel::Verbose);
        platform::AnalyticsClient::Install(client);
    }
    ~ManagerFixture() override { platform::ThreadServices::ResetAll(); }
};

TEST_F(ManagerFixture, OnlyGameAnalyticsHasAnAdapter) {
    // The unsupported types stand on either side of the supported one, so the test also shows that
    // a warning does not end the loop.
    manager.AddAnalytics({AnalyticsType::Facebook, AnalyticsType::GameAnalytics, AnalyticsType::Firebase});
    EXPECT_EQ(manager.AdapterCount(), 1u);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"[W] [AnalyticsManager] Facebook is not supported!",
                                                     "[W] [AnalyticsManager] Firebase is not supported!"}));
}

TEST_F(ManagerFixture, StartsTheListedMarkedAdaptersOneAfterAnother) {
    auto first = std::make_unique<MarkedAdapter>(AnalyticsType::Adjust, "adjust", journal);
    auto unmarked = std::make_unique<JournalAdapter>("unmarked", journal);
    auto second = std::make_unique<MarkedAdapter>(AnalyticsType::Firebase, "firebase", journal);
    auto unlisted = std::make_unique<MarkedAdapter>(AnalyticsType::Facebook, "facebook", journal);
    // The manager takes ownership below, so plain pointers are kept to reach `started` afterwards.
    MarkedAdapter* a = first.get();
    MarkedAdapter* b = second.get();
    manager.AddAdapter(std::move(first));
    manager.AddAdapter(std::move(unmarked));
    manager.AddAdapter(std::move(second));
    manager.AddAdapter(std::move(unlisted));

    // The list names Firebase first, yet "adjust" begins first: the list selects adapters, while
    // the order in which they were added decides the sequence.
    platform::Task<void> start = manager.InitializeAsync({AnalyticsType::Firebase, AnalyticsType::Adjust});
    EXPECT_EQ(journal, std::vector<std::string>{"adjust init begins"});
    // Finishing the first start-up lets the second begin within this very call, as the next check
    // shows.
    a->started.TrySetResult();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"adjust init begins", "adjust init ends", "firebase init begins"}));
    EXPECT_FALSE(start.IsCompleted());
    b->started.TrySetResult();
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    // A begin and an end for each of the two selected adapters; the unmarked and the unlisted one
    // wrote nothing.
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(ManagerFixture, AnEmptyListStartsNothingAndTheFullStartStartsAll) {
    manager.AddAdapter(std::make_unique<MarkedAdapter>(AnalyticsType::Adjust, "adjust", journal));
    manager.AddAdapter(std::make_unique<JournalAdapter>("unmarked", journal));
    // An empty list selects no adapter and completes at once, whereas the call without arguments
    // below selects them regardless of marks.
    platform::Task<void> none = manager.InitializeAsync(std::vector<AnalyticsType>{});
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_TRUE(journal.empty());

    platform::Task<void> all = manager.InitializeAsync();
    // Only the first has begun because its start-up is never completed here; "unmarked" waits
    // behind it.
    EXPECT_EQ(journal, std::vector<std::string>{"adjust init begins"});
}

TEST_F(ManagerFixture, EventsGoToEveryAdapterInOrder) {
    manager.AddAdapter(std::make_unique<JournalAdapter>("one", journal));
    manager.AddAdapter(std::make_unique<JournalAdapter>("two", journal));
    manager.LogEvent("App_Launch");
    manager.LogEvent("Enter_Stage_3", 3);
    manager.Level(4);
    manager.Purchased(0.99f, "USD", "gem", "gem_1");
    // Each event reaches both adapters before the next event is sent, in the order the adapters
    // were added.
    EXPECT_EQ(journal, (std::vector<std::string>{"one event App_Launch", "two event App_Launch",
                                                 "one event Enter_Stage_3=3", "two event Enter_Stage_3=3",
                                                 "one level 4", "two level 4", "one purchase USD gem_1",
                                                 "two purchase USD gem_1"}));
}

TEST_F(ManagerFixture, EventsBeforeAnyAdapterGoNowhere) {
    manager.LogEvent("App_Launch");
    // The client is installed, so its empty list shows that the manager neither writes to it
    // directly nor warns when it has no adapters.
    EXPECT_TRUE(client->Lines().empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ManagerFixture, GameAnalyticsAdapterWritesTheClientsEvents) {
    manager.AddAnalytics({AnalyticsType::GameAnalytics});
    platform::Task<void> start = manager.InitializeAsync({AnalyticsType::GameAnalytics});
    EXPECT_TRUE(start.IsCompletedSuccessfully());  // completes at once
    manager.LogEvent("App_Launch");
    manager.LogEvent("Enter_Stage_2", 2);
    manager.Level(5);
    manager.Purchased(1.999f, "KRW", "gem", "gem_100");
    // Level(5) becomes a design event named "level", integer values are written as decimals, and
    // the price 1.999 is stored as 199, rounded down.
    EXPECT_EQ(
        client->Lines(),
        (std::vector<std::string>{
            R"({"ts":7,"category":"initialize"})",
            R"({"ts":7,"category":"design","eventId":"App_Launch"})",
            R"({"ts":7,"category":"design","eventId":"Enter_Stage_2","value":2.0})",
            R"({"ts":7,"category":"design","eventId":"level","value":5.0})",
            R"({"ts":7,"category":"business","currency":"KRW","amount":199,"itemType":"gem","itemId":"gem_100","cartType":"defaultCart"})",
        }));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[V] [GameAnalyticsAdapter] Initialization complete"});
}

TEST_F(ManagerFixture, GameAnalyticsWithoutAClientWarnsAndDropsEvents) {
    // Replaces the client from the fixture, and must come before the adapter starts. The one
    // warning comes from start-up; the event after it adds none.
    platform::AnalyticsClient::Install(nullptr);
    manager.AddAnalytics({AnalyticsType::GameAnalytics});
    platform::Task<void> start = manager.InitializeAsync();
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    manager.LogEvent("App_Launch");
    EXPECT_EQ(log.Texts(),
              std::vector<std::string>{
                  "[W] [GameAnalyticsAdapter] No analytics client is installed; events go nowhere"});
}

TEST_F(ManagerFixture, RemoteConfigurationIsAskedOfTheFirstAdapterOfTheType) {
    // Null means there is no adapter of the type. Once a GameAnalytics adapter exists, the same
    // question throws instead, so callers must be ready for both.
    EXPECT_EQ(manager.GetRemoteConfig(AnalyticsType::GameAnalytics), nullptr);
    manager.AddAnalytics({AnalyticsType::GameAnalytics});
    EXPECT_EQ(manager.GetRemoteConfig(AnalyticsType::Firebase), nullptr);
    EXPECT_THROW(manager.GetRemoteConfig(AnalyticsType::GameAnalytics), std::logic_error);
}

// The amount is read as its short decimal text, not its binary value: 0.53f is really about
// 0.52999997, and rounding that down would give 52 rather than 53. Down means towards minus
// infinity, so -1.999 gives -200. Results outside the 32-bit range stop at its limits, while NaN
// and infinity give 0.
TEST(GameAnalyticsAdapter, CentsAreRoundedDownFromTheWrittenDecimal) {
    const std::pair<float, int32_t> cases[] = {
        {1.999f, 199},
        {0.53f, 53},
        {0.59f, 59},
        {1.17f, 117},
        {0.01f, 1},
        {4.99f, 499},
        {0.0f, 0},
        {1.0f, 100},
        {0.005f, 0},
        {12.345f, 1234},
        {99999.99f, 9999999},
        {-1.999f, -200},
        {-0.5f, -50},
        {1e20f, INT32_MAX},
        {-1e20f, INT32_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 0},
    };
    for (const auto& [amount, cents] : cases)
        EXPECT_EQ(GameAnalyticsAdapter::ToCents(amount), cents) << amount;
}

}  // namespace
