// The start-up from process start to the title page, in order, on the real scenes, navigator and
// settings; and the installer's own steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "VorbelSDK.Runtime/Pool/TemplateSystem.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "game/services/feedback/MMVibrationHelper.h"
#include "game/services/pool/TQ_PoolManager.h"
#include "game/shell/app/ProjectInstaller.h"
#include "game/shell/core/AppHelper.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceFacts.h"
#include "platform/pool/PoolManager.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TemplateCatalog.h"
#include "tests/game/shell/app/ShellTestSupport.h"
#include "vorbel.navigation.runtime/TransitionController.h"

namespace ShellTest {
namespace {

using Tarnok::Installer::ProjectInstaller;

// Runs the application to the title, writing the start-up's landmarks to the journal with the game
// time they happened at: log lines of the shell and the navigator, the service calls, the views
// shown and the fade overlay reaching full cover and clearing again.
class StartupTest : public ShellFixture {
protected:
    // The time is game time, not wall time, so the intervals checked below do not depend on how
    // fast the machine runs.
    struct Landmark {
        std::string what;
        double time;
    };

    std::vector<Landmark> RunToTitle() {
        std::vector<Landmark> marks;
        size_t journalSeen = 0;
        auto note = [&](const std::string& what) { marks.push_back({what, platform::Time::State().time}); };
        // Service calls reach the journal without a time, so they are stamped when drained.
        // Draining before each log line and each shown view is noted, and after every frame, keeps
        // them in their true order among the other marks.
        auto drainJournal = [&] {
            for (; journalSeen < _journal.size(); ++journalSeen) note(_journal[journalSeen]);
        };
        // Listens before the application exists, so that no line of its construction or start is
        // lost.
        const int listener =
            platform::PlatformLog::AddListener([&](platform::LogType, std::string_view line) {
                drainJournal();
                // Only exact matches count, and the mark keeps what follows the last "] ": "[V]
                // [SingleNavigation] ChangeScene : Title" becomes "ChangeScene : Title".
                for (const char* wanted :
                     {"[V] [ProjectInstaller] Start", "[V] [SingleNavigation] ChangeScene : EntryPoint",
                      "[V] [EntryPointPageController] InitializeAsync", "[V] [AppHelper] Initialize",
                      "[V] [SingleNavigation] ChangeScene : Title"})
                    if (line == wanted) note(std::string(line.substr(line.rfind("] ") + 2)));
            });
        Tarnok::ShellOptions options;
        // The awaited lines are written at the verbose level; at the packaged level, Information,
        // the marks would be missing.
        options.runtimeLogLevel = VorbelGames::Logging::Log::LogLevel::Verbose;
        StartApp(std::move(options));
        note("InstallBindings done:" +
             std::to_string(_app->ProjectContainer().HasBinding<ProjectInstaller>()));
        platform::Subscription shown = Nav().Showed.Subscribe([&](const std::string& name, auto*) {
            drainJournal();
            note("Showed " + name);
        });
        auto* fade = Nav().GetFadeTransition();
        // Remembers the last extreme the overlay reached. "Fade in" is noted only on the first
        // frame at full cover and "Fade out" only on the first clear frame after it; values in
        // between change nothing, so a fade over many frames gives one mark each way.
        bool covered = false;
        for (int frame = 0; frame < 600; ++frame) {
            Step();
            drainJournal();
            const float alpha = fade->SelfCanvasGroup->alpha;
            if (!covered && alpha >= 1) note("Fade in");
            if (covered && alpha <= 0) note("Fade out");
            if (alpha >= 1) covered = true;
            if (alpha <= 0) covered = false;
            // The title is on top while the overlay still covers it. Without the check of covered
            // the loop could end before the last "Fade out" is noted.
            if (TopView() == "TitlePage" && !covered && Nav().TransitionLockCount() == 0 && !Nav().IsBusy())
                break;
        }
        // The listener refers to locals of this function, so it must be gone before they are.
        platform::PlatformLog::RemoveListener(listener);
        return marks;
    }

    static std::vector<std::string> Names(const std::vector<Landmark>& marks) {
        std::vector<std::string> names;
        for (const auto& m : marks) names.push_back(m.what);
        return names;
    }
    // Gives the first mark of that name, which matters for "Fade in" and "Fade out", as both
    // happen twice. A missing mark fails the test but returns -1, so the end iterator is not read.
    static double TimeOf(const std::vector<Landmark>& marks, const std::string& what) {
        auto it = std::find_if(marks.begin(), marks.end(), [&](const Landmark& m) { return m.what == what; });
        EXPECT_NE(it, marks.end()) << what << " never happened";
        return it == marks.end() ? -1 : it->time;
    }

    void ExpectStartupOrder(const std::vector<Landmark>& marks) {
        // Compares the whole list, so an extra, repeated or swapped mark fails just as a missing
        // one does.
        EXPECT_EQ(Names(marks),
                  (Lines{"InstallBindings done:1", "Start", "ChangeScene : EntryPoint", "Fade in",
                         "Showed EntryPointPage", "InitializeAsync", "Service.SetupService",
                         "Service.InitializeAsync", "App_Launch", "Fade out", "Initialize",
                         "ChangeScene : Title", "Fade in", "Showed TitlePage", "Fade out"}));
        // The title is asked for half a second of game time after the launch event.
        const double wait = TimeOf(marks, "ChangeScene : Title") - TimeOf(marks, "App_Launch");
        // The tiny allowance absorbs rounding in the summed frame times.
        EXPECT_GE(wait, 0.5 - 1e-9);
        // The wait can end only on a frame, hence two frames of slack: at 60 frames a second the
        // title must be asked for before about 0.533 s.
        EXPECT_LT(wait, 0.5 + 2 * _loop.FrameDelta());
        // The first fade takes the navigator's 0.1 s from the first frame's request.
        EXPECT_NEAR(TimeOf(marks, "Fade in") - TimeOf(marks, "ChangeScene : EntryPoint"), 0.1,
                    2 * _loop.FrameDelta());
    }
};

TEST_F(StartupTest, RunsFromTheFirstSceneToTheTitleInOrder) {
    // RunToTitle steps at most 600 frames. If the title never comes it still returns, and the
    // comparison of the marks reports where the start-up stopped.
    const auto marks = RunToTitle();
    ExpectStartupOrder(marks);
    EXPECT_EQ(TopView(), "TitlePage");
    EXPECT_EQ(Failures(), Lines{});

    // What the start-up left behind: the installer's start hook and AppHelper.Initialize.
    EXPECT_EQ(platform::Screen::sleepTimeout(), platform::SleepTimeout::NeverSleep);
    EXPECT_FALSE(_app->ProjectContainer().Resolve<bool>(ProjectInstaller::CHEAT_MODE_ID));
    // The level given in the options wins over the Information level in the packaged settings.
    EXPECT_EQ(VorbelGames::Logging::Log::Level(), VorbelGames::Logging::Log::LogLevel::Verbose);
    EXPECT_EQ(Helper::AppHelper::TargetFrameRate(), 60);
    EXPECT_TRUE(TQ::TQ_PoolManager::Instance().bLoaded);
    EXPECT_TRUE(platform::PoolManager::Has("Ui"));
    // Every row of the pool table has its template, the cannon's effect too.
    EXPECT_TRUE(platform::PoolManager::TryGet("Block")->HasPrefabPool("Effect_CannonFire"));
    EXPECT_TRUE(_app->Installer().HasTargetSceneContainer());
}

TEST_F(StartupTest, AFailingServiceStartUpStillLaunchesAndReachesTheTitle) {
    _services->fail = true;
    const auto marks = RunToTitle();
    ExpectStartupOrder(marks);
    EXPECT_TRUE(TQ::TQ_PoolManager::Instance().bLoaded);
    EXPECT_EQ(Failures(), Lines{});
}

// The game server learns the build from the device's facts, not from built-in defaults.
TEST_F(StartupTest, TheServerRequestsNameTheDevicesBuild) {
    platform::DeviceSetup device;
    device.application = {"com.vorbelgames.tarnok.skillz", "2.3.4", "Tarnok", "VorbelGames"};
    // The device is installed before the application starts, so the shell never runs on the
    // default facts in this test.
    platform::Device::Install(std::make_shared<platform::DeviceFacts>(std::move(device)));
    StartApp();
    platform::HttpRequest request = platform::HttpRequest::Get(VorbelGames::ServerHelper::GetUrl("api/x"));
    VorbelGames::ServerHelper::FillHeaderWithEnv(request, false);
    // These values can come only from the facts installed above, so a header filled from defaults
    // would not match.
    EXPECT_EQ(request.GetRequestHeader("cp-ver"), "2.3.4");
    EXPECT_EQ(request.GetRequestHeader("cp-bid"), "com.vorbelgames.tarnok.skillz");
    EXPECT_EQ(request.GetRequestHeader("cp-stt"), "0");
}

TEST_F(StartupTest, ProjectBindingsAreInPlaceBeforeTheFirstFrame) {
    StartApp();
    platform::DiContainer& container = _app->ProjectContainer();
    // Compares addresses: the container must hand out the installer that sits on the application's
    // node, not a second one.
    EXPECT_EQ(&container.Resolve<ProjectInstaller>(), &_app->Installer());
    EXPECT_TRUE(container.HasBinding<Helper::MMVibrationPatternSet>());
    EXPECT_TRUE(container.Resolve<bool>(ProjectInstaller::CHEAT_MODE_ID));  // cleared only by the start hook
    EXPECT_TRUE(container.HasBinding<VorbelGames::Utility::TemplateSystem>());
    EXPECT_TRUE(container.HasBinding<Helper::MMVibrationHelper>());
    // No handler until the start hook: the first spawn comes several frames later.
    EXPECT_FALSE(Nav().SpawnAsync);
    // One frame is enough for the start hook to run, and it sets both handlers.
    Step();
    EXPECT_TRUE(Nav().SpawnAsync);
    EXPECT_TRUE(Nav().Despawn);
}

TEST_F(StartupTest, TheBackKeyOnTheEntryPageOnlyLogsThePopFailure) {
    StartApp();
    // Waits for the transition lock to clear, so that the key meets a settled page and not a
    // running fade. The entry page is then the only view, which leaves nothing to pop.
    ASSERT_TRUE(RunUntil([&] { return TopView() == "EntryPointPage" && Nav().TransitionLockCount() == 0; }));
    BackKey();
    // The failed pop must not stop the start-up, which goes on to the title by itself.
    ASSERT_TRUE(RunUntilTop("TitlePage"));
    ASSERT_EQ(Failures().size(), 1u);
    // The navigator's message is Korean for "Pop failed: there is no view to pop" and is compared
    // letter by letter.
    EXPECT_EQ(Failures()[0], "Pop 실패 : Pop할 뷰가 존재하지 않는다.");
}

// The installer alone, on a node of its own.
class ProjectInstallerTest : public ShellFixture {
protected:
    // Follows the order the installer needs: the settings are configured before InstallBindings
    // puts them to use. The start hook has not run when this returns; a test that depends on it
    // must step a frame.
    ProjectInstaller& MakeInstaller(bool neverSleep) {
        _root = platform::Node::Create("ProjectContext");
        auto* installer = _root->AddComponent<ProjectInstaller>();
        Tarnok::Installer::ProjectInstallerSettings settings;
        settings.NeverSleep = neverSleep;
        installer->Configure(settings, std::make_shared<Helper::MMVibrationPatternSet>());
        installer->InstallBindings(std::make_shared<platform::DiContainer>());
        return *installer;
    }
    void TearDown() override {
        // The node goes before the base resets the thread's services. Each test must have called
        // MakeInstaller, since _root is null until then.
        _root->DestroyImmediate();
        ShellFixture::TearDown();
    }
    platform::NodePtr _root;
};

TEST_F(ProjectInstallerTest, NeverSleepClearedLeavesTheSleepTimeoutAlone) {
    // Read before the installer exists, so the test compares with whatever the platform starts
    // with and not with a fixed number.
    const int systemDefault = platform::Screen::sleepTimeout();
    MakeInstaller(false);
    // Lets the start hook run. Without this frame the check would pass even if the hook changed
    // the timeout.
    Step();
    EXPECT_EQ(platform::Screen::sleepTimeout(), systemDefault);
}

TEST_F(ProjectInstallerTest, SpawnedViewsAreInjectedThroughTheTargetContainer) {
    ProjectInstaller& installer = MakeInstaller(true);
    // The scene's container is built on the project's one. Until it is named as the target,
    // spawned views are served by the project container; afterwards by the scene's.
    auto scene = std::make_shared<platform::DiContainer>(&installer.ProjectContainer());
    EXPECT_EQ(&installer.SpawnContainer(), &installer.ProjectContainer());
    installer.ChangeTargetSceneContainer(scene);
    EXPECT_EQ(&installer.SpawnContainer(), scene.get());
}

}  // namespace
}  // namespace ShellTest
