/*
 * Drives the mediation base class with a scripted network and checks load states, callbacks,
 * events and log texts. The fixture hangs the network on a node, registers kPages through
 * InitializeAsync and moves game time on in frames, so delays and timeouts are exact and need no
 * real waiting. Requests go in by page name, while the network's calls and the load events carry
 * placement ids. Tests other than the initialization one call Initialize first, which also empties
 * the recorded messages.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Advertisements/AdvertisementMediationBehaviour.h"
#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"
#include "platform/core/MainLoop.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"

using namespace VorbelGames::Advertisements;

namespace {

// A network of our own on game time: it is ready 0.1 s after it starts; a load answers after
// 0.5 s (filled or not) or never (then the load times out after LoadingTimeoutSeconds); an ad
// plays for 1 s and is watched unless told otherwise.
class TestNetwork final : public AdvertisementMediationBehaviour {
public:
    enum class Outcome { Fill, NoFill, Silent };

    TestNetwork() : AdvertisementMediationBehaviour("TestNetwork") {}

    std::map<std::string, Outcome> outcomes;  // by placement id; Fill when absent
    // Read when the ad ends, not when it starts, so a change made while an ad plays still counts.
    bool watched = true;
    // Tests may clear this list to look at later calls alone; `witness` is left whole.
    std::vector<std::string> calls;
    // Also hears every call, and outlives the network.
    std::shared_ptr<std::vector<std::string>> witness = std::make_shared<std::vector<std::string>>();

protected:
    void OnInitialize() override {
        Record("initialize");
        // The delay leaves a window in which initialization has begun but must not yet complete.
        Later(0.1, [this] { IsReady = true; });
    }
    void OnLoad(const PlacementDesc& p) override {
        Record("load " + p.Id);
        SetLoadState(p.Id, PageLoadState::Loading);
        // find, rather than the index operator, keeps an unlisted placement from being added to
        // the map.
        const auto it = outcomes.find(p.Id);
        const Outcome outcome = it == outcomes.end() ? Outcome::Fill : it->second;
        // The answer comes after this call has returned, so the lambdas take copies instead of
        // holding on to the reference `p`.
        const std::string id = p.Id;
        const AdFormat format = p.Format;
        if (outcome == Outcome::Silent) {
            // The timeout is taken when the load starts; SetLoadTimeoutSeconds must therefore be
            // called before Load to affect it.
            Later(LoadingTimeoutSeconds, [this, id, format] {
                SetLoadState(id, PageLoadState::LoadingTimeout);
                LoadFailedAdEvent(format, id);
            });
            return;
        }
        Later(0.5, [this, id, format, outcome] {
            // The state changes before the event goes out, so a listener that asks for the state
            // already sees the result.
            SetLoadState(id, outcome == Outcome::Fill ? PageLoadState::Ready : PageLoadState::NoFill);
            if (outcome == Outcome::Fill)
                LoadedAdEvent(format, id);
            else
                LoadFailedAdEvent(format, id);
        });
    }
    void OnShow(const PlacementDesc& p, Completed completed) override {
        Record("show " + p.Id);
        // A page that is not Ready gets its answer at once, inside the Show call, and its state is
        // left alone.
        if (p.LoadState != PageLoadState::Ready) return completed(false);
        const std::string id = p.Id;
        Later(1.0, [this, id, completed] {
            // Closed is set before the callback, so code run by the callback no longer finds the
            // ad Ready.
            SetLoadState(id, PageLoadState::Closed);
            completed(watched);
        });
    }
    // The banner calls are only written down; they change no load state and raise no event.
    void OnLoadBanner(const std::string& id) override { Record("load banner " + id); }
    void OnDestroyBanner(const std::string& id) override { Record("destroy banner " + id); }
    void OnShowBanner(const std::string& id, bool visible) override {
        Record(std::string(visible ? "show" : "hide") + " banner " + id);
    }
    PageLoadState OnGetLoadState(const PlacementDesc& p) override { return p.LoadState; }

private:
    void Record(std::string call) {
        // Copy first, then move: the other order would hand `witness` a moved-from string.
        witness->push_back(call);
        calls.push_back(std::move(call));
    }
    // Runs `fn` after `seconds` of game time unless the network is gone by then.
    void Later(double seconds, std::function<void()> fn) {
        // The lambda captures nothing and takes its data as parameters, because a coroutine copies
        // parameters into its own frame. Captures would sit in the temporary lambda object, which
        // is gone before the delay ends.
        [](double s, std::function<void()> f, platform::CancellationToken token) -> platform::Task<void> {
            co_await platform::Delay(s, token);
            f();
        }(seconds, std::move(fn), _gone.Token())
                                                                                        .Forget();
    }
    void OnDestroy() override {
        // Cancels the pending delays before the base class cleans up, so no delayed function
        // touches a destroyed network.
        _gone.Cancel();
        AdvertisementMediationBehaviour::OnDestroy();
    }
    platform::CancellationTokenSource _gone;
};

// The order matters: Banner_Main is the first banner and so the one an empty banner name means,
// and Preload is expected to load "Result" before "Reward".
const std::vector<PlacementDesc> kPages = {
    {"Banner_Main", "banner-1", AdFormat::Banner},
    {"Result", "interstitial-1", AdFormat::Interstitial},
    {"Banner_Shop", "banner-2", AdFormat::Banner},
    {"Reward", "rewarded-1", AdFormat::RewardedVideo},
};

class MediationTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlatformLog::SetSink(
            [this](platform::LogType, std::string_view line) { logLines.emplace_back(line); });
        // The change messages are logged at the verbose level, so a higher level would leave
        // logLines without them.
        VorbelGames::Logging::Log::SetLevel(VorbelGames::Logging::Log::LogLevel::Verbose);
        root = platform::Node::Create("Ads");
        network = root->AddComponent<TestNetwork>();
        logSub = network->HandleLog.Subscribe([this](const std::string& m) { messages.push_back(m); });
        network->OnAdLoadSucceed.AddListener(
            [this](AdFormat, const std::string& id) { events.push_back("loaded " + id); });
        network->OnAdLoadFailed.AddListener(
            [this](AdFormat, const std::string& id) { events.push_back("failed " + id); });
    }
    void TearDown() override {
        // `root` is null after a test that destroyed the node itself.
        if (root) root->DestroyImmediate();
        platform::ThreadServices::ResetAll();
    }
    // A failed ASSERT in here leaves only this helper; the calling test goes on. `network->calls`
    // is not cleared, which is why the expected call lists begin with "initialize".
    void Initialize(bool autoNextLoad = true, float delay = 1) {
        auto init = network->InitializeAsync(kPages, autoNextLoad, delay);
        ASSERT_TRUE(loop.RunUntil([&] { return init.IsCompleted(); }, 60));
        messages.clear();
        logLines.clear();
    }
    // The state after `seconds` more of game time.
    PageLoadState After(double seconds, const std::string& page) {
        // Game time runs at 60 frames a second. Adding 0.5 rounds to the nearest frame, so 1.05 s
        // is 63 frames even if the product falls slightly below 63.
        loop.Step(static_cast<long>(seconds * 60 + 0.5));
        return network->GetLoadState(page);
    }

    platform::HeadlessLoop loop;
    platform::NodePtr root;
    TestNetwork* network = nullptr;
    platform::Subscription logSub;
    std::vector<std::string> messages, logLines, events;
};

}  // namespace

TEST_F(MediationTest, InitializationWaitsForTheNetwork) {
    auto init = network->InitializeAsync(kPages, true, 1.5f);
    // The network is started inside the InitializeAsync call itself, before any frame has run.
    EXPECT_EQ(network->calls, std::vector<std::string>{"initialize"});
    // Three frames are 0.05 s, short of the 0.1 s the network needs to be ready.
    loop.Step(3);
    EXPECT_FALSE(init.IsCompleted());
    EXPECT_FALSE(network->IsInitialized);
    EXPECT_TRUE(loop.RunUntil([&] { return init.IsCompleted(); }, 60));
    EXPECT_TRUE(network->IsInitialized);
    EXPECT_EQ(network->PlacementDict().size(), 4u);
    EXPECT_EQ(network->GetLoadState("Reward"), PageLoadState::NotLoading);
    EXPECT_EQ(messages, std::vector<std::string>{"AutoNextLoad = True, Delay = 1.5"});
    EXPECT_EQ(logLines,
              std::vector<std::string>{"[V] [Mediation - TestNetwork] AutoNextLoad = True, Delay = 1.5"});
}

TEST_F(MediationTest, LoadsFillFailOrTimeOut) {
    Initialize();
    const struct {
        TestNetwork::Outcome outcome;
        double answerSeconds;
        PageLoadState final;
        const char* event;
    } cases[] = {
        {TestNetwork::Outcome::Fill, 0.5, PageLoadState::Ready, "loaded rewarded-1"},
        {TestNetwork::Outcome::NoFill, 0.5, PageLoadState::NoFill, "failed rewarded-1"},
        {TestNetwork::Outcome::Silent, 2.0, PageLoadState::LoadingTimeout, "failed rewarded-1"},
    };
    // Must equal the answer time of the Silent case.
    network->SetLoadTimeoutSeconds(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.final));
        network->outcomes["rewarded-1"] = c.outcome;
        events.clear();
        messages.clear();
        // The cases share one network, so each starts in the state the one before left:
        // NotLoading, then Ready, then NoFill. This also shows that a page already Ready can be
        // loaded again.
        const PageLoadState before = network->GetLoadState("Reward");
        network->Load("Reward");
        // Looks 0.1 s before and 0.1 s after the answer is due; for the 0.5 s cases that is
        // Loading at 0.4 s and the final state at 0.6 s.
        EXPECT_EQ(After(c.answerSeconds - 0.1, "Reward"), PageLoadState::Loading);
        EXPECT_EQ(After(0.2, "Reward"), c.final);
        EXPECT_EQ(events, std::vector<std::string>{c.event});
        EXPECT_EQ(messages, (std::vector<std::string>{
                                "Load Reward : (RewardedVideo, rewarded-1)",
                                std::string("Reward change state [") + ToString(before) + " -> Loading]",
                                std::string("Reward change state [Loading -> ") + ToString(c.final) + "]"}));
    }
}

TEST_F(MediationTest, AShownAdReloadsItsPageAfterTheDelay) {
    Initialize(true, 1.0f);
    network->Load("Reward");
    ASSERT_EQ(After(0.6, "Reward"), PageLoadState::Ready);
    std::vector<bool> results;
    messages.clear();
    network->Show("Reward", [&](bool watched) { results.push_back(watched); });
    EXPECT_EQ(messages.front(), "Show : Reward : (RewardedVideo, rewarded-1)");
    EXPECT_TRUE(results.empty());

    // The ad ends 1 s after Show, so this moment is 0.05 s into the reload delay of 1 s. The next
    // steps reach 0.95 s, still Closed, then 1.15 s, when the reload has run for 0.15 s, then 1.65
    // s, past its 0.5 s answer.
    EXPECT_EQ(After(1.05, "Reward"), PageLoadState::Closed);  // the ad played
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(messages.back(), "Reward LoadNextPlacementDelay");
    EXPECT_EQ(After(0.9, "Reward"), PageLoadState::Closed);  // still waiting out the delay
    EXPECT_EQ(After(0.2, "Reward"), PageLoadState::Loading);
    EXPECT_EQ(After(0.5, "Reward"), PageLoadState::Ready);
    EXPECT_EQ(network->calls, (std::vector<std::string>{"initialize", "load rewarded-1", "show rewarded-1",
                                                        "load rewarded-1"}));

    // An ad closed early reports false and still reloads.
    network->watched = false;
    network->Show("Reward", [&](bool watched) { results.push_back(watched); });
    After(1.05, "Reward");
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    // In total 2.75 s after Show: 1 s of ad, 1 s of delay and 0.5 s of loading make 2.5 s.
    EXPECT_EQ(After(1.7, "Reward"), PageLoadState::Ready);
}

TEST_F(MediationTest, WithoutAutoNextLoadAShownPageStaysClosed) {
    Initialize(false);
    network->Load("Result");
    After(0.6, "Result");
    network->Show("Result", [](bool) {});
    // Five seconds is well past the 2.5 s that ad, delay and reload would take, so a reload would
    // be seen here.
    EXPECT_EQ(After(5, "Result"), PageLoadState::Closed);
    EXPECT_EQ(std::count(network->calls.begin(), network->calls.end(), "load interstitial-1"), 1);
}

TEST_F(MediationTest, UnregisteredPagesNeverReachTheNetwork) {
    Initialize();
    std::vector<bool> results;
    network->Show("Nope", [&](bool watched) { results.push_back(watched); });
    EXPECT_EQ(results, std::vector<bool>{false});  // at once
    network->Load("Nope");
    // None marks an unknown page; a registered page that has not been loaded gives NotLoading.
    EXPECT_EQ(network->GetLoadState("Nope"), PageLoadState::None);
    EXPECT_EQ(network->calls, std::vector<std::string>{"initialize"});
    // One message each from Show, Load and GetLoadState.
    EXPECT_EQ(messages, std::vector<std::string>(3, "Nope가 등록되어 있지 않다."));
    EXPECT_EQ(logLines.front(), "[E] [Mediation - TestNetwork] Nope가 등록되어 있지 않다.");
}

TEST_F(MediationTest, PreloadSkipsBannersAndAnEmptyBannerNameMeansTheFirst) {
    Initialize();
    network->Preload();
    EXPECT_EQ(network->calls,
              (std::vector<std::string>{"initialize", "load interstitial-1", "load rewarded-1"}));
    network->calls.clear();
    // No name is given here or in the next call, so both go to banner-1; the two after that name
    // their banner.
    network->LoadBanner();
    network->ShowBanner(true);
    network->ShowBanner(false, "Banner_Shop");
    network->DestroyBanner("Banner_Shop");
    EXPECT_EQ(network->calls, (std::vector<std::string>{"load banner banner-1", "show banner banner-1",
                                                        "hide banner banner-2", "destroy banner banner-2"}));
}

TEST_F(MediationTest, NothingRunsAfterTheComponentIsGone) {
    Initialize();
    network->Load("Reward");
    After(0.6, "Reward");
    network->Show("Reward", [](bool) {});
    network->Load("Result");  // its answer is due in 0.5 s
    // The ad closed 0.05 s ago, so the reload is still due in 0.95 s when the node is destroyed.
    After(1.05, "Reward");    // shown; the reload waits out its delay
    // Destroying the node destroys the network too, so `network` must not be used after that; the
    // shared list stays readable.
    auto witness = network->witness;
    const std::vector<std::string> before = *witness;
    root->DestroyImmediate();
    root.reset();
    // 180 frames are 3 s, long enough for the pending reload to have shown up as one more "load
    // rewarded-1".
    loop.Step(180);
    EXPECT_EQ(*witness, before);
}
