#pragma once
// Shared by the navigation tests: a headless loop with the navigator, views that record their hooks,
// a scene loader over named factories, and a capture of log lines and unobserved task failures.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/core/Task.h"
#include "platform/ui/Node.h"
#include "platform/ui/TemplateCatalog.h"
#include "platform/ui/UiSystem.h"
#include "vorbel.navigation.runtime/PageController.h"
#include "vorbel.navigation.runtime/PopupController.h"
#include "vorbel.navigation.runtime/SceneController.h"
#include "vorbel.navigation.runtime/SingleNavigation.h"
#include "vorbel.navigation.runtime/SubViewController.h"
#include "vorbel.navigation.runtime/SystemDialogController.h"

namespace NavigationTest {

using namespace VorbelGames::Navigation;
using Lines = std::vector<std::string>;

// The hook log every recording view and scene writes to ("A.Push", "Title.Initialize", ...).
Lines& HookLog();
void Record(const std::string& line);

// Records every hook of a view under its node's name.
template <typename Base>
class Recording : public Base {
public:
    std::string Who() const { return this->GetNode().Name(); }
    using Base::SetActiveBackKey;

protected:
    void Awake() override {
        Base::Awake();
        Record(Who() + ".Awake");
    }
    void OnDestroy() override {
        Record(Who() + ".Destroy");
        Base::OnDestroy();
    }
    platform::Task<void> OnPrepareAsync(ParametersPtr p) override {
        Record(Who() + ".Prepare");
        return Base::OnPrepareAsync(std::move(p));
    }
    void OnPush(const ParametersPtr& p) override {
        Record(Who() + ".Push");
        Base::OnPush(p);
    }
    void OnPop() override {
        Record(Who() + ".Pop");
        Base::OnPop();
    }
    void OnPopComplete() override {
        Record(Who() + ".PopComplete");
        Base::OnPopComplete();
    }
    platform::Task<void> OnShowAsync() override {
        Record(Who() + ".Show");
        return Base::OnShowAsync();
    }
    platform::Task<void> OnHideAsync() override {
        Record(Who() + ".Hide");
        return Base::OnHideAsync();
    }
    platform::Task<void> OnForegroundingAsync(std::string from) override {
        Record(Who() + ".Foregrounding(" + from + ")");
        return Base::OnForegroundingAsync(std::move(from));
    }
    void OnForeground(const std::string& from) override {
        Record(Who() + ".Foreground(" + from + ")");
        Base::OnForeground(from);
    }
    void OnBackground(const std::string& by) override {
        Record(Who() + ".Background(" + by + ")");
        Base::OnBackground(by);
    }
    void OnTransitionComplete() override {
        Record(Who() + ".TransitionComplete");
        Base::OnTransitionComplete();
    }
};

class TestPage : public Recording<PageController> {};
class TestSubView : public Recording<SubViewController> {};

class TestPopup : public Recording<PopupController> {
public:
    using PopupController::SetResult;
};

class TestSystemDialog : public Recording<SystemDialogController> {
public:
    using SystemDialogController::SetResult;
};

// A scene controller whose root view and hooks are given by the test.
class TestSceneController : public SceneController {
public:
    std::function<std::optional<Configuration>()> rootView;
    platform::Task<void> InitializeAsync(ParametersPtr) override;
    void FinishTransition() override;
    std::optional<Configuration> GetRootViewConfiguration() override {
        return rootView ? rootView() : std::nullopt;
    }
};

// Registers a scene whose root objects are a plain node and one carrying a TestSceneController that
// pushes `rootPage` (empty: no root view). Building the scene is recorded as "Scene.Build(name)".
void RegisterSceneWithRoot(const std::string& sceneName, std::string rootPage,
                           TransitionType rootTransition = TransitionType::None);

template <typename T>
void RegisterView(const std::string& name, std::function<void(platform::Node&)> build = {}) {
    platform::TemplateCatalog::Register(name, [name, build] {
        auto node = platform::Node::Create(name);
        if (build) build(*node);
        node->AddComponent<T>();  // last, so its creation hook sees the children
        return node;
    });
}

// The headless loop with the default navigator, handlers that spawn from the template catalogue
// one frame late and destroy at the end of the frame, a scene loader, and captures of the log.
class NavigationFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    SingleNavigation& Nav() { return *_nav; }
    // Runs frames until the task has ended (at most maxFrames); true when it has.
    template <typename T>
    bool Run(platform::Task<T>& task, long maxFrames = 600) {
        return _loop.RunUntil([&] { return task.IsCompleted(); }, maxFrames);
    }
    void Step(long frames = 1) { _loop.Step(frames); }
    // Pushes a view and runs until it is shown; the view.
    template <typename T>
    T* PushNow(const std::string& name, ContentLayer layer = ContentLayer::Page,
               TransitionType type = TransitionType::None, ParametersPtr parameters = nullptr) {
        auto task = Nav().PushAsync<T>(MakeConfig(name, layer, type, std::move(parameters)));
        EXPECT_TRUE(Run(task)) << "push of " << name << " did not end";
        return task.GetResult();
    }
    void PopNow(bool restoreLast = true, TransitionType type = TransitionType::None);
    void ChangeSceneNow(const std::string& scene, TransitionType type = TransitionType::None,
                        ParametersPtr parameters = nullptr);
    static Configuration MakeConfig(const std::string& name, ContentLayer layer = ContentLayer::Page,
                                    TransitionType type = TransitionType::None,
                                    ParametersPtr parameters = nullptr);
    Lines TakeHooks();
    Lines WarningsAndErrors() const;

    platform::HeadlessLoop _loop;
    platform::UiSystem _ui{_loop.Loop()};
    Lines _logLines;
    std::vector<std::string> _unobserved;

private:
    SingleNavigation* _nav = nullptr;
    int _unloadHandler = 0;
    platform::TaskRuntime::Handler _previousHandler;
};

}  // namespace NavigationTest
