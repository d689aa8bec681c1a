#pragma once
// The navigator the application uses: one instance per thread that owns every page, popup, custom
// view and system dialog on screen. Two stacks (pages, popups and custom views; system dialogs),
// a busy mark that serialises stack operations (a second request waits, re-testing every frame), a
// count of open transitions that blocks touches and the back key, and back-key routing to the top
// view. Views come from the application's spawn handler and go back through its despawn handler.
#include <functional>
#include <string>
#include <vector>

#include "vorbel.navigation.runtime/NavigatorBase.h"

namespace VorbelGames::Navigation {

class SceneController;

class SingleNavigation : public NavigatorBase {
public:
    explicit SingleNavigation(NavigationLayout layout);
    ~SingleNavigation() override;

    // The thread's instance, building the default navigator tree on first use.
    static SingleNavigation& Instance();
    static SingleNavigation* TryInstance();
    // Builds the default tree (a root canvas with the four view groups, the network indicator, the
    // fade overlay and the touch blocker, in that drawing order); the thread keeps it alive.
    static SingleNavigation& CreateDefault();

    // --- stack operations ---
    platform::Task<void> ChangeSceneAsync(Configuration sceneConfig);
    template <typename T>
    platform::Task<T*> PushAsync(Configuration configuration) {
        ViewController* view = co_await PushViewAsync(std::move(configuration));
        co_return dynamic_cast<T*>(view);
    }
    platform::Task<void> PopAsync(bool restoreLast, TransitionType transitionType) override;
    platform::Task<void> PopSystemAsync() override;
    platform::Task<void> PopToAsync(std::string toViewName, bool restoreLast, TransitionType transitionType);
    template <typename T>
    platform::Task<T*> GoBackRoot(TransitionType transitionType) {
        ViewController* root = co_await GoBackRootViewAsync(transitionType);
        co_return dynamic_cast<T*>(root);
    }

    // --- look-ups (the page/popup stack only) ---
    template <typename T>
    T* GetViewController(const std::string& viewName) const {
        return dynamic_cast<T*>(FindView(viewName));
    }
    bool IsTopMostView(const std::string& viewName) const;
    std::string GetTopViewName() const;
    std::vector<std::string> ViewStackNames() const;    // bottom first
    std::vector<std::string> SystemStackNames() const;  // bottom first

    bool IsBusy() const { return _isBusy; }
    const std::string& BusyCause() const { return _busyCause; }

    static constexpr const char* LOG_CATEGORY = "SingleNavigation";

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    ViewController* BackKeyTarget() const override;
    bool WatchesBackKey() const override;

private:
    platform::Task<ViewController*> PushViewAsync(Configuration configuration);
    platform::Task<ViewController*> GoBackRootViewAsync(TransitionType transitionType);

    platform::Task<void> WaitBusyAsync();
    void LockBusy(const std::string& cause, OperationState& state);
    void UnlockBusy(OperationState& state);
    void Recover(OperationState& state);

    platform::Task<ViewDescriptionPtr> CreateViewDescAsync(Configuration configuration);
    platform::Task<void> RestoreToForegroundAsync(std::string fromViewName);
    void ReleaseAllView();
    void SetBackgroundLastView(const std::string& newViewName);
    platform::Task<void> PushRootViewAsync(SceneController& scene, ParametersPtr sceneParameters);

    ViewController* FindView(const std::string& viewName) const;

    bool _isBusy = false;
    std::string _busyCause;
    std::vector<ViewDescriptionPtr> _viewStack;        // back = top
    std::vector<ViewDescriptionPtr> _systemViewStack;  // back = top
};

}  // namespace VorbelGames::Navigation
