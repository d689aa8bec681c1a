#pragma once
// The navigator the application uses: one instance per thread that owns every page, popup, custom
// view and system dialog on screen. Two stacks (pages, popups and custom views; system dialogs),
// a busy mark that serialises stack operations (a second request waits, re-testing every frame), a
// count of open transitions that blocks touches and the back key, and back-key routing to the top
// view. Views come from the application's spawn handler and go back through its despawn handler.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Cancellation.h"
#include "platform/core/Subscription.h"
#include "platform/core/Task.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiEvent.h"
#include "vorbel.navigation.runtime/Configuration.h"
#include "vorbel.navigation.runtime/INavigation.h"
#include "vorbel.navigation.runtime/ViewController.h"
#include "vorbel.navigation.runtime/ViewDescription.h"

namespace VorbelGames::Navigation {

class NetworkProgressController;
class SceneController;
class TransitionController;

using SpawnEventHandler = std::function<ViewController*(const std::string& name, platform::Node& parent)>;
// Builds the view from the template called `name` under `parent`; its creation hooks have run.
using SpawnAsyncEventHandler = std::function<platform::Task<ViewController*>(std::string name, platform::Node* parent)>;
using DespawnEventHandler = std::function<void(platform::Node& view)>;

// The navigator's own objects, made by whoever builds the navigator's tree.
struct NavigationLayout {
    platform::Node* contentViewGroup = nullptr;
    platform::Node* upperViewGroup = nullptr;
    platform::Node* popupViewGroup = nullptr;
    platform::Node* systemViewGroup = nullptr;
    NetworkProgressController* networkProgressController = nullptr;
    platform::Node* transitionProgressObject = nullptr;  // full-screen touch blocker
    TransitionController* fadeTransition = nullptr;
};

class SingleNavigation : public platform::Component, public INavigation {
public:
    explicit SingleNavigation(NavigationLayout layout);
    ~SingleNavigation() override;

    // The thread's instance, building the default navigator tree on first use.
    static SingleNavigation& Instance();
    static SingleNavigation* TryInstance();
    // Builds the default tree (a root canvas with the four view groups, the network indicator, the
    // fade overlay and the touch blocker, in that drawing order); the thread keeps it alive.
    static SingleNavigation& CreateDefault();
    static void ResetForTests();

    // --- handlers and events ---
    SpawnEventHandler Spawn;  // declared for the application; the navigator uses SpawnAsync
    SpawnAsyncEventHandler SpawnAsync;
    DespawnEventHandler Despawn;
    platform::UiEvent<const std::string&, ViewController*> Foreground;  // never raised
    platform::UiEvent<const std::string&, ViewController*> Push;
    platform::UiEvent<const std::string&, ViewController*> Pushed;
    platform::UiEvent<const std::string&, ViewController*> Showed;
    platform::UiEvent<const std::string&> Popped;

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

    // --- input locks and transitions ---
    void LockBackKey(bool active) { _isAbleBackKeyProcess = active; }
    bool IsBackKeyLocked() const { return _isAbleBackKeyProcess; }
    // One back-key press: the top page or popup gets it unless the lock is set or the view opted out.
    void ProcessBackKey();
    // Polled every frame; when it reports the back key went down (and the lock is clear), the press
    // is processed. Default: the input module's back key of this frame.
    void SetBackKeyProbe(std::function<bool()> wentDownThisFrame) { _backKeyProbe = std::move(wentDownThisFrame); }
    void LockTouch(bool active);
    bool IsTouchLocked() const;
    platform::Task<void> BeginTransitionAsync(TransitionType type);
    platform::Task<void> EndTransitionAsync(TransitionType type);
    int TransitionLockCount() const { return _transitionLockCount; }
    bool IsBusy() const { return _isBusy; }
    const std::string& BusyCause() const { return _busyCause; }

    // --- the navigator's objects ---
    platform::Node* UpperViewGroup() const { return Group(UPPER); }
    // The parent group of a layer: Page, Popup and System have their groups, Custom the navigator's
    // own node; any other value is an ArgumentException.
    platform::Node& GetLayerTransform(ContentLayer layer);
    NetworkProgressController* GetNetworkProgressController() const;
    TransitionController* GetFadeTransition() const;
    platform::Node* GetTransitionProgressObject() const { return Group(TOUCH_BLOCKER); }

    static constexpr const char* LOG_CATEGORY = "SingleNavigation";

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InstallBackKeyWatcher();

    // What one stack operation has opened, so that a failure part-way can close it again.
    struct OperationState {
        bool busy = false;
        bool transitionOpen = false;
        TransitionType transitionType = TransitionType::None;
    };

    platform::Task<ViewController*> PushViewAsync(Configuration configuration);
    platform::Task<ViewController*> GoBackRootViewAsync(TransitionType transitionType);

    platform::Task<void> WaitBusyAsync();
    void LockBusy(const std::string& cause, OperationState& state);
    void UnlockBusy(OperationState& state);
    platform::Task<void> OpenTransitionAsync(TransitionType type, OperationState& state);
    platform::Task<void> CloseTransitionAsync(TransitionType type, OperationState& state);
    void Recover(OperationState& state);
    void RefreshLocks();

    platform::Task<ViewDescriptionPtr> CreateViewDescAsync(Configuration configuration);
    platform::Task<ViewController*> SpawnViewAsync(Configuration configuration);
    platform::Task<void> PushAndShowView(ViewDescriptionPtr desc, ParametersPtr parameters);
    platform::Task<void> RestoreToForegroundAsync(std::string fromViewName);
    void ReleaseViewDesc(const ViewDescriptionPtr& desc);
    void ReleaseAllView();
    void SetBackgroundLastView(const std::string& newViewName);
    static void ResetTransform(platform::Node& view);
    platform::Task<SceneController*> LoadScene(Configuration sceneConfig);
    platform::Task<void> PushRootViewAsync(SceneController& scene, ParametersPtr sceneParameters);

    ViewController* FindView(const std::string& viewName) const;
    enum GroupIndex { CONTENT, UPPER, POPUP, SYSTEM, TOUCH_BLOCKER, GROUP_COUNT };
    platform::Node* Group(GroupIndex index) const;

    // Held weakly: the navigator's tree may be torn down while an operation still unwinds.
    platform::WeakNode _groups[GROUP_COUNT];
    std::weak_ptr<TransitionController> _fadeTransition;
    std::weak_ptr<NetworkProgressController> _networkProgress;
    std::function<bool()> _backKeyProbe;
    platform::Subscription _backKeyWatcher;
    platform::CancellationTokenSource _destroyCts;
    platform::CancellationToken _cancellationToken;
    bool _isAbleBackKeyProcess = false;  // true: the back key is ignored
    int _transitionLockCount = 0;
    bool _isBusy = false;
    std::string _busyCause;
    std::vector<ViewDescriptionPtr> _viewStack;        // back = top
    std::vector<ViewDescriptionPtr> _systemViewStack;  // back = top
};

}  // namespace VorbelGames::Navigation
