/*
 * Runs a view's lifecycle and carries its steps down to the sub-views. Creation walks the child
 * tree once and records the sub-views it meets as weak references; later steps loop over a fresh
 * list of those still alive. A step such as Push keeps the flags and the order, while the
 * protected hook it calls is the part a view overrides. Show and hide gather the tasks of the
 * effector, the hook and the sub-views and finish when all have. One cancellation source, made on
 * demand, serves those animations until a pop or destruction cancels it.
 */
#include "vorbel.navigation.runtime/ViewController.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "vorbel.navigation.runtime/SubViewController.h"
#include "vorbel.navigation.runtime/ViewControllerEffector.h"
#include "vorbel.navigation.runtime/ViewControllerElement.h"

namespace VorbelGames::Navigation {

using Logging::Log;
using platform::Task;

namespace {
// The first component of a node that is a T, as Node::GetComponent finds it, with the failed casts
// answered by type: a view's discovery asks every component of its whole tree (about 1,700 casts
// for the game page, most of them failing through deep class trees), and whether a class is a T
// never changes. A type is cast once per thread; a hit is cast again for its pointer.
template <typename T>
T* FirstOfType(const platform::Node& node) {
    // Not a thread service: what it keeps depends on the program's classes alone.
    thread_local std::vector<std::pair<const std::type_info*, bool>> known;
    for (const auto& c : node.Components()) {
        const platform::Component& component = *c;
        const std::type_info* type = &typeid(component);
        auto it = std::find_if(known.begin(), known.end(), [type](const auto& k) { return k.first == type; });
        if (it == known.end()) {
            known.emplace_back(type, dynamic_cast<T*>(c.get()) != nullptr);
            it = known.end() - 1;
        }
        if (it->second) return dynamic_cast<T*>(c.get());
    }
    return nullptr;
}

// Keeps a view's node in memory while a hook it started without waiting still runs.
Task<void> RunKeepingAlive([[maybe_unused]] platform::NodePtr keep, Task<void> work) {
    co_await work;
}
}  // namespace

// Discovery starts at the children, so the view's own node is not tested. A sub-view that joins
// the tree later has to come in through AddSubView.
void ViewController::Awake() {
    _canvas = GetNode().GetOrAddComponent<platform::Canvas>();
    rectTransform = &Transform();
    // The discovery only reads the tree, so it walks the children in place (no copy per node).
    for (const auto& child : GetNode().Children()) DiscoverSubViews(*child);
}

// Walks depth first, a parent before its children, which gives _subViews its hierarchy order. The
// marker is tested before the sub-view, so a node carrying both is skipped with its subtree. With
// view > panel > A > B, where A and B are sub-views, the walk attaches A and stops there; B is
// left to A.
void ViewController::DiscoverSubViews(platform::Node& node) {
    if (auto* element = FirstOfType<ViewControllerElement>(node); element && element->ignoreManaged) return;
    if (auto* subView = FirstOfType<SubViewController>(node)) {
        AddSubView(*subView);
        return;  // the sub-view finds its own sub-views
    }
    for (const auto& child : node.Children()) DiscoverSubViews(*child);
}

void ViewController::OnDestroy() {
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
    if (_onPopped) _onPopped->OnCompleted();
}

void ViewController::AddSubView(SubViewController& subView) {
    const bool present = std::any_of(_subViews.begin(), _subViews.end(),
                                     [&subView](const auto& weak) { return weak.lock().get() == &subView; });
    if (present) {
        Log::Warning("ViewController", subView.GetNode().Name() + " is already attached!");
        return;
    }
    // Held weakly, so the list keeps no sub-view alive. Entries whose sub-view is gone stay in it,
    // and SubViews filters them out.
    _subViews.push_back(std::static_pointer_cast<SubViewController>(subView.shared_from_this()));
}

// Builds a new list on each call, so a hook that attaches a sub-view during a step does not
// disturb the loop over it. The pointers do not own their sub-views.
std::vector<SubViewController*> ViewController::SubViews() const {
    std::vector<SubViewController*> out;
    for (const auto& weak : _subViews)
        if (auto s = weak.lock(); s && !s->IsDestroyed()) out.push_back(s.get());
    return out;
}

void ViewController::SetEffector(ViewControllerEffector* effector) {
    _effector = platform::WeakOf(effector);
}

ViewControllerEffector* ViewController::GetEffector() const {
    auto e = _effector.lock();
    return e && !e->IsDestroyed() ? e.get() : nullptr;
}

// --- lifecycle steps ---

Task<void> ViewController::PrepareAsync(ParametersPtr parameters) {
    // The handle lives in the coroutine frame and keeps the view in memory across the wait, even
    // if the node is destroyed meanwhile.
    auto keep = GetNodePtr();
    std::vector<Task<void>> tasks;
    tasks.push_back(OnPrepareAsync(parameters));
    for (auto* subView : SubViews()) tasks.push_back(subView->PrepareAsync(parameters));
    auto all = platform::WhenAll(std::move(tasks));
    co_await all;
}

void ViewController::Push(const ParametersPtr& parameters) {
    _isBackground = false;
    OnPush(parameters);
    for (auto* subView : SubViews()) subView->Push(parameters);
}

// The reverse of Push: sub-views go first, so their hooks run before the parent's OnPop hides the
// effector and cancels the token.
void ViewController::Pop() {
    for (auto* subView : SubViews()) subView->Pop();
    OnPop();
}

void ViewController::PopComplete() {
    for (auto* subView : SubViews()) subView->PopComplete();
    OnPopComplete();
}

// _showed turns true only after the effector, the hook and the sub-views have finished, so
// Showed() is still false during the animation, and an exception from the wait leaves it false.
// After ForceShow a call returns at once.
Task<void> ViewController::ShowAsync() {
    if (_showed) co_return;
    auto keep = GetNodePtr();
    std::vector<Task<void>> tasks;
    if (auto* effector = GetEffector()) tasks.push_back(effector->ShowAsync(Token()));
    tasks.push_back(OnShowAsync());
    for (auto* subView : SubViews())
        if (subView->isShowOnPushed) tasks.push_back(subView->ShowAsync());
    auto all = platform::WhenAll(std::move(tasks));
    co_await all;
    _showed = true;
}

Task<void> ViewController::HideAsync() {
    if (!_showed) co_return;
    auto keep = GetNodePtr();
    std::vector<Task<void>> tasks;
    if (auto* effector = GetEffector()) tasks.push_back(effector->HideAsync(Token()));
    tasks.push_back(OnHideAsync());
    for (auto* subView : SubViews())
        if (subView->isShowOnPushed) tasks.push_back(subView->HideAsync());
    auto all = platform::WhenAll(std::move(tasks));
    co_await all;
    // Subscribers run while Showed() is still true; the flag drops after them.
    EmitHide();
    _showed = false;
}

void ViewController::ForceShow() {
    if (auto* effector = GetEffector()) effector->ForceShow();
    _showed = true;
}

void ViewController::ForceHide() {
    if (auto* effector = GetEffector()) effector->ForceHide();
    EmitHide();
    _showed = false;
}

void ViewController::EmitHide() {
    if (_onHide) _onHide->OnNext(platform::Unit{});
}

Task<void> ViewController::ForegroundingAsync(std::string viewName) {
    _isBackground = false;
    return OnForegroundingAsync(std::move(viewName));
}

void ViewController::Foregrounded(const std::string& viewName) {
    OnForeground(viewName);
}

void ViewController::Background(const std::string& viewName) {
    _isBackground = true;
    OnBackground(viewName);
}

void ViewController::TransitionComplete() {
    OnTransitionComplete();
    RunKeepingAlive(GetNodePtr(), OnTransitionCompleteAsync()).Forget();
}

// --- default hooks ---

Task<void> ViewController::OnPrepareAsync(ParametersPtr) {
    return platform::CompletedTask();
}

// _pushed is kept by the default hooks, so an override of OnPush or OnPop has to call the base for
// Pushed() to follow.
void ViewController::OnPush(const ParametersPtr&) {
    _pushed = true;
}

void ViewController::OnPop() {
    if (auto* effector = GetEffector(); effector && effector->GetNode().activeInHierarchy())
        effector->ForceHide();
    if (_onPopped) _onPopped->OnNext(platform::Unit{});
    // Pop subscribers have already run with the token still live. Dropping the source lets the
    // next Token() call make a fresh one, so a view pushed again does not start out cancelled.
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
    _pushed = false;
}

Task<void> ViewController::OnShowAsync() {
    return platform::CompletedTask();
}
Task<void> ViewController::OnHideAsync() {
    return platform::CompletedTask();
}
Task<void> ViewController::OnForegroundingAsync(std::string) {
    return platform::CompletedTask();
}
Task<void> ViewController::OnTransitionCompleteAsync() {
    return platform::CompletedTask();
}

void ViewController::OnBackKey() {
    if (!Navigation)
        throw std::logic_error("ViewController: " + GetNode().Name() + " has no navigator to pop it");
    Navigation->PopAsync(true, TransitionType::None).Forget();
}

// --- cancellation, streams, drawing order ---

platform::CancellationTokenSource& ViewController::Cts() {
    if (!_cts) _cts.emplace();
    return *_cts;
}

platform::CancellationToken ViewController::Token() {
    return Cts().Token();
}

platform::Observable<platform::Unit> ViewController::OnPopAsObservable() {
    if (!_onPopped) _onPopped = std::make_unique<platform::Subject<platform::Unit>>();
    return _onPopped->AsObservable();
}

platform::Observable<platform::Unit> ViewController::OnHideAsObservable() {
    if (!_onHide) _onHide = std::make_unique<platform::Subject<platform::Unit>>();
    return _onHide->AsObservable();
}

// Needs _canvas, so it must not run before Awake. The override flag goes on with the first order
// and stays on.
void ViewController::SetSortingOrder(int order) {
    _canvas->overrideSorting = true;
    _canvas->sortingOrder = order;
}

int ViewController::GetSortingOrder() const {
    return _canvas->sortingOrder;
}

}  // namespace VorbelGames::Navigation
