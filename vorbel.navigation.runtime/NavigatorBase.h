#pragma once
// What both navigators share: the layer groups, the spawn and despawn handlers, the five events,
// the count of open transitions that blocks touches and the back key, the fade overlay, back-key
// routing to the top view, and the steps every operation is made of (spawn an entry, push and show
// it, release it, load a scene). The stacks, the tree and the rule for a request that comes while
// another runs belong to each navigator.
#include <functional>
#include <memory>
#include <string>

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
using SpawnAsyncEventHandler =
    std::function<platform::Task<ViewController*>(std::string name, platform::Node* parent)>;
using DespawnEventHandler = std::function<void(platform::Node& view)>;

// The navigator's own objects, made by whoever builds the navigator's tree.
struct NavigationLayout {
    platform::Node* contentViewGroup = nullptr;
    platform::Node* upperViewGroup = nullptr;
    platform::Node* popupViewGroup = nullptr;
    platform::Node* systemViewGroup = nullptr;
    platform::Node* serviceViewGroup = nullptr;  // the tree navigator's extra group for the application
    NetworkProgressController* networkProgressController = nullptr;
    platform::Node* transitionProgressObject = nullptr;  // full-screen touch blocker
    TransitionController* fadeTransition = nullptr;
};

class NavigatorBase : public platform::Component, public INavigation {
public:
    ~NavigatorBase() override;

    // --- handlers and events ---
    SpawnEventHandler Spawn;  // declared for the application; the navigators use SpawnAsync
    SpawnAsyncEventHandler SpawnAsync;
    DespawnEventHandler Despawn;
    platform::UiEvent<const std::string&, ViewController*> Foreground;
    platform::UiEvent<const std::string&, ViewController*> Push;
    platform::UiEvent<const std::string&, ViewController*> Pushed;
    platform::UiEvent<const std::string&, ViewController*> Showed;
    platform::UiEvent<const std::string&> Popped;

    // --- input locks and transitions ---
    void LockBackKey(bool active) { _isAbleBackKeyProcess = active; }
    bool IsBackKeyLocked() const { return _isAbleBackKeyProcess; }
    // One back-key press: the top view gets it unless the lock is set or the view opted out.
    void ProcessBackKey();
    // Polled every frame; when it reports the back key went down (and the lock is clear), the press
    // is processed. Default: the input module's back key of this frame.
    void SetBackKeyProbe(std::function<bool()> wentDownThisFrame) {
        _backKeyProbe = std::move(wentDownThisFrame);
    }
    void LockTouch(bool active);
    bool IsTouchLocked() const;
    platform::Task<void> BeginTransitionAsync(TransitionType type);
    platform::Task<void> EndTransitionAsync(TransitionType type);
    int TransitionLockCount() const { return _transitionLockCount; }

    // --- the navigator's objects ---
    platform::Node* UpperViewGroup() const { return Group(UPPER); }
    // The parent group of a layer: Page, Popup and System have their groups, Custom the navigator's
    // own node; any other value is an ArgumentException.
    platform::Node& GetLayerTransform(ContentLayer layer);
    NetworkProgressController* GetNetworkProgressController() const;
    TransitionController* GetFadeTransition() const;
    platform::Node* GetTransitionProgressObject() const { return Group(TOUCH_BLOCKER); }

protected:
    NavigatorBase(NavigationLayout layout, std::string logCategory);

    // The view the back key goes to (none: the press does nothing).
    virtual ViewController* BackKeyTarget() const = 0;
    // Whether this instance watches the back key (a duplicate that removes itself does not).
    virtual bool WatchesBackKey() const { return true; }

    // The creation hook's part and the destruction hook's part of the shared state.
    void StartNavigator();
    void StopNavigator();
    void InstallBackKeyWatcher();

    // What one operation has opened, so that a failure part-way can close it again.
    struct OperationState {
        bool busy = false;  // the navigator's own exclusion mark (busy mark or working lock)
        bool transitionOpen = false;
        TransitionType transitionType = TransitionType::None;
    };
    platform::Task<void> OpenTransitionAsync(TransitionType type, OperationState& state);
    platform::Task<void> CloseTransitionAsync(TransitionType type, OperationState& state);
    // Closes a transition the operation left open (the fade overlay goes away with the last one).
    void CloseTransitionAfterFailure(OperationState& state);
    void RefreshLocks();

    // A new entry for the configuration: spawned under its layer group, `Navigation` set, activated,
    // transform reset. On no stack yet.
    platform::Task<ViewDescriptionPtr> SpawnViewDescAsync(Configuration configuration);
    platform::Task<ViewController*> SpawnViewAsync(Configuration configuration);
    static void ResetTransform(platform::Node& view);
    // Push event, Push, Pushed event, show, Showed event; the parameters go back to the pool.
    platform::Task<void> PushAndShowView(ViewDescriptionPtr desc, ParametersPtr parameters);
    // Pop, the "Pop : " log line, the Popped event, the despawn handler.
    void ReleaseViewDesc(const ViewDescriptionPtr& desc);
    // Loads the scene alone (activation once past 0.8); `onProgress` sees the progress every frame
    // while loading. The scene's controller, initialised with the scene parameters, or none.
    platform::Task<SceneController*> LoadScene(Configuration sceneConfig,
                                               std::function<void(float)> onProgress = {});

    enum GroupIndex { CONTENT, UPPER, POPUP, SYSTEM, SERVICE, TOUCH_BLOCKER, GROUP_COUNT };
    platform::Node* Group(GroupIndex index) const;
    const std::string& LogCategory() const { return _logCategory; }

    platform::CancellationToken _cancellationToken;
    bool _isAbleBackKeyProcess = false;  // true: the back key is ignored
    int _transitionLockCount = 0;

private:
    TransitionController& FadeOverlay();

    std::string _logCategory;
    // Held weakly: the navigator's tree may be torn down while an operation still unwinds.
    platform::WeakNode _groups[GROUP_COUNT];
    std::weak_ptr<TransitionController> _fadeTransition;
    std::weak_ptr<NetworkProgressController> _networkProgress;
    std::function<bool()> _backKeyProbe;
    platform::Subscription _backKeyWatcher;
    platform::CancellationTokenSource _destroyCts;
};

}  // namespace VorbelGames::Navigation
