#pragma once
// The base of every view: a component on the view's root node whose virtual hooks a navigator runs
// in a fixed order (prepare, push, show, transition complete, background/foreground, hide, pop,
// pop complete). Sub-views found under the view at creation follow their parent through prepare,
// push, show, hide, pop and pop complete.
//
// A view template builds the view's children first and adds its controller last: the creation hook
// (Awake) discovers the sub-views already in place.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Cancellation.h"
#include "platform/core/Subject.h"
#include "platform/core/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Node.h"
#include "vorbel.navigation.runtime/INavigation.h"
#include "vorbel.navigation.runtime/Parameters.h"

namespace VorbelGames::Navigation {

class SubViewController;
class ViewControllerEffector;

class ViewController : public platform::Component {
public:
    ViewController() = default;

    // Set in the view's template. On a sub-view: whether the parent's show/hide also shows/hides it.
    bool isShowOnPushed = true;
    // The navigator that spawned the view; set right after the spawn handler returns it.
    INavigation* Navigation = nullptr;
    // The view's own rectangle transform.
    platform::RectTransform* rectTransform = nullptr;

    // The optional show/hide animator (held weakly: it lives on the view's own tree).
    void SetEffector(ViewControllerEffector* effector);
    ViewControllerEffector* GetEffector() const;

    bool Pushed() const { return _pushed; }
    bool Showed() const { return _showed; }

    // --- lifecycle steps, called by navigators and by parent views ---
    platform::Task<void> PrepareAsync(ParametersPtr parameters);
    void Push(const ParametersPtr& parameters);
    void Pop();
    void PopComplete();
    platform::Task<void> ShowAsync();
    platform::Task<void> HideAsync();
    void ForceShow();
    void ForceHide();
    platform::Task<void> ForegroundingAsync(std::string viewName);
    void Foregrounded(const std::string& viewName);
    void Background(const std::string& viewName);
    void TransitionComplete();

    // The token of the view's cancellation source (created on first use; cancelled on pop and on
    // destruction, after which a fresh source is made).
    platform::CancellationToken Token();
    // Emits once per pop; completes when the view is destroyed.
    platform::Observable<platform::Unit> OnPopAsObservable();
    // Emits on every completed hide and on ForceHide.
    platform::Observable<platform::Unit> OnHideAsObservable();

    bool IsActiveBackKey() const { return _activatedBackKey; }
    void SetActiveBackKey(bool active) { _activatedBackKey = active; }
    void BackKey() { OnBackKey(); }

    void SetSortingOrder(int order);
    int GetSortingOrder() const;
    platform::Canvas* GetCanvas() const { return _canvas; }

    // The sub-views still alive, in hierarchy order.
    std::vector<SubViewController*> SubViews() const;

protected:
    // Creation hook.
    void Awake() override;
    // Destruction hook.
    void OnDestroy() override;

    virtual platform::Task<void> OnPrepareAsync(ParametersPtr parameters);
    virtual void OnPush(const ParametersPtr& parameters);
    virtual void OnPop();
    virtual void OnPopComplete() {}
    virtual platform::Task<void> OnShowAsync();
    virtual platform::Task<void> OnHideAsync();
    virtual platform::Task<void> OnForegroundingAsync(std::string viewName);
    virtual void OnForeground(const std::string& /*viewName*/) {}
    virtual void OnBackground(const std::string& /*viewName*/) {}
    virtual void OnTransitionComplete() {}
    virtual platform::Task<void> OnTransitionCompleteAsync();
    // Default: asks the navigator to pop this view, without waiting.
    virtual void OnBackKey();

    bool IsBackground() const { return _isBackground; }
    platform::CancellationTokenSource& Cts();
    bool IsCancellationRequested() const { return _cts && _cts->IsCancellationRequested(); }
    // Appends a sub-view; one already attached is a warning and changes nothing.
    void AddSubView(SubViewController& subView);

private:
    void DiscoverSubViews(platform::Node& node);
    void EmitHide();

    std::weak_ptr<ViewControllerEffector> _effector;
    std::vector<std::weak_ptr<SubViewController>> _subViews;
    platform::Canvas* _canvas = nullptr;
    std::optional<platform::CancellationTokenSource> _cts;
    std::unique_ptr<platform::Subject<platform::Unit>> _onPopped;
    std::unique_ptr<platform::Subject<platform::Unit>> _onHide;
    bool _isBackground = false;
    bool _pushed = false;
    bool _showed = false;
    bool _activatedBackKey = true;
};

}  // namespace VorbelGames::Navigation
