/*
 * Brings up the platform without a screen or network, runs the shell on it and drives it frame by
 * frame like a player. SetUp redirects the log, unobserved task errors, assets, preferences and
 * texts before StartApp builds the application, and TearDown takes the application down before the
 * services it stands on. Input helpers queue a gesture and then step the loop until both the
 * script and the navigator have come to rest. Their waits are bounded and report no failure
 * themselves, so a test has to check the resulting view.
 */
#include "tests/game/shell/app/ShellTestSupport.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/core/Awaitables.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/localization/Localization.h"
#include "platform/net/Reachability.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Resources.h"

namespace ShellTest {

// The call is written down at once, but the failure comes a frame later, so the shell meets it
// while awaiting the task.
platform::Task<void> RecordingServiceStartup::InitializeAsync() {
    _journal.push_back("Service.InitializeAsync");
    co_await platform::NextFrame();
    if (fail) throw std::runtime_error("service start-up failed");
}

std::filesystem::path ShellFixture::AssetRoot() {
    const char* source = std::getenv("BINGO_SOURCE_DIR");
    // The environment variable wins over the path compiled in, which lets a built test run against
    // another source folder.
    return std::filesystem::path(source ? source : SHELL_TEST_SOURCE_DIR) / "assets";
}

void ShellFixture::SetUp() {
    platform::PlatformLog::SetSink([this](platform::LogType type, std::string_view line) {
        _log.emplace_back(line);
        // After AppHelper.Initialize, failures of tasks nobody awaits reach the log at this level.
        if (type == platform::LogType::Exception) _unobserved.emplace_back(line);
    });
    // Tasks nobody awaits would otherwise fail unnoticed. Their messages join the exception lines
    // of the log in one list, the one Failures returns.
    platform::TaskRuntime::SetUnobservedExceptionHandler([this](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            _unobserved.emplace_back(e.what());
        }
    });
    platform::Resources::SetAssetRoot(AssetRoot());
    platform::PlayerPrefs::UseMemoryStore();
    platform::Localization::LoadFolder(AssetRoot() / "localization");
    // No test reaches out: the connector waits for a network that never comes.
    platform::Reachability::SetOverride(platform::NetworkReachability::NotReachable);
    _input.AddSource(_script);
}

void ShellFixture::TearDown() {
    _app.reset();
    platform::ThreadServices::ResetAll();
}

void ShellFixture::StartApp(Tarnok::ShellOptions options) {
    options.assetRoot = AssetRoot();
    if (!options.serviceStartup) options.serviceStartup = _services;
    if (!options.matchFlow) options.matchFlow = _matchFlow;
    _app = std::make_unique<Tarnok::ShellApplication>(std::move(options));
    _app->Start();
}

void ShellFixture::StartToTitle() {
    StartApp();
    ASSERT_TRUE(RunUntilTop("TitlePage")) << "the title page never showed";
}

VorbelGames::Navigation::SingleNavigation& ShellFixture::Nav() {
    return VorbelGames::Navigation::SingleNavigation::Instance();
}

bool ShellFixture::RunUntilTop(const std::string& name, long maxFrames) {
    // The name alone is not enough: a view can be on top while its transition still runs. Waiting
    // for the lock count to reach zero keeps the next tap or key from falling into a fade.
    return RunUntil([&] { return !Nav().IsBusy() && Nav().TransitionLockCount() == 0 && TopView() == name; },
                    maxFrames);
}

std::string ShellFixture::TopView() {
    return Nav().GetTopViewName();
}

void ShellFixture::Tap(const platform::Node& node) {
    _script.TapNode(node);
    RunUntil([&] { return _script.Idle(); }, 30);
    RunUntil([&] { return !Nav().IsBusy() && Nav().TransitionLockCount() == 0; }, 120);
    Step(2);
}

void ShellFixture::BackKey() {
    _script.BackKey();
    RunUntil([&] { return _script.Idle(); }, 30);
    RunUntil([&] { return !Nav().IsBusy() && Nav().TransitionLockCount() == 0; }, 120);
    Step(2);
}

}  // namespace ShellTest
