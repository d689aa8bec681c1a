#pragma once
// Shared by the shell's tests: a headless application (loop, UI, input with a scripted player,
// memory preferences, the game's texts, no network) running the shell from its first scene, with
// service and match-flow stand-ins that record what the shell asks of them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/app/ShellApplication.h"
#include "platform/core/MainLoop.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputQueue.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/UiSystem.h"
#include "vorbel.navigation.runtime/SingleNavigation.h"

namespace ShellTest {

using Lines = std::vector<std::string>;

// What the start-up asks of the service SDK, written to a journal; the start-up can be made to fail.
class RecordingServiceStartup final : public Tarnok::IServiceStartup {
public:
    explicit RecordingServiceStartup(Lines& journal) : _journal(journal) {}
    bool fail = false;
    void SetupService() override { _journal.push_back("Service.SetupService"); }
    platform::Task<void> InitializeAsync() override;
    void AppLaunch() override { _journal.push_back("App_Launch"); }

private:
    Lines& _journal;
};

class RecordingMatchFlow final : public Tarnok::IMatchFlow {
public:
    int toGameCalls = 0;
    void ToGame() override { ++toGameCalls; }
};

class ShellFixture : public ::testing::Test {
public:
    // The repository's asset folder.
    static std::filesystem::path AssetRoot();

protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the application with the recording stand-ins (options may add more) and opens its
    // first scene.
    void StartApp(Tarnok::ShellOptions options = {});
    // StartApp, then frames until the title page is shown.
    void StartToTitle();

    VorbelGames::Navigation::SingleNavigation& Nav();
    void Step(long frames = 1) { _loop.Step(frames); }
    bool RunUntil(const std::function<bool()>& done, long maxFrames = 600) {
        return _loop.RunUntil(done, maxFrames);
    }
    // Frames until the navigator is idle with `name` on top.
    bool RunUntilTop(const std::string& name, long maxFrames = 600);
    // A tap on the node's centre, then frames until the navigator is idle again.
    void Tap(const platform::Node& node);
    void BackKey();
    std::string TopView();
    // The lines of the platform log (the logger's lines included) since the start.
    const Lines& LogLines() const { return _log; }
    Lines Failures() const { return _unobserved; }

    platform::HeadlessLoop _loop;
    platform::UiSystem _ui{_loop.Loop()};
    platform::InputQueue _queue;
    platform::InputModule _input{_loop.Loop(), _queue};
    platform::ScriptedInput _script;
    Lines _journal;
    std::shared_ptr<RecordingServiceStartup> _services = std::make_shared<RecordingServiceStartup>(_journal);
    std::shared_ptr<RecordingMatchFlow> _matchFlow = std::make_shared<RecordingMatchFlow>();
    std::unique_ptr<Tarnok::ShellApplication> _app;

private:
    Lines _log;
    Lines _unobserved;
};

}  // namespace ShellTest
