/*
 * Puts a text into the toast and runs one cancellable routine that shows the effector, waits and
 * hides it again. Show and WaitForShow both lead to ShowRoutine, and each new call cancels the
 * token of the routine before it. The effector, background and text are held weakly and looked up
 * again on every use, so a part that is gone is skipped.
 */
#include "vorbel.navigation.runtime/ToastMessageController.h"

#include "platform/core/Awaitables.h"

namespace VorbelGames {

using platform::Task;

namespace {
template <typename T>
T* Live(const std::weak_ptr<T>& weak) {
    // An expired pointer and a destroyed object both give null. The result owns nothing: the
    // shared_ptr ends with this call, so callers look the object up anew after an await.
    auto p = weak.lock();
    return p && !p->IsDestroyed() ? p.get() : nullptr;
}
}  // namespace

ToastMessageController::ToastMessageController(Navigation::ViewControllerEffector* effector,
                                               platform::Image* background, platform::Text* text)
    : _contentEffector(platform::WeakOf(effector)),
      _contentBg(platform::WeakOf(background)),
      _msgText(platform::WeakOf(text)) {}

Navigation::ViewControllerEffector* ToastMessageController::contentEffector() const {
    return Live(_contentEffector);
}
platform::Image* ToastMessageController::contentBg() const {
    return Live(_contentBg);
}
platform::Text* ToastMessageController::msgText() const {
    return Live(_msgText);
}

void ToastMessageController::Show(const std::string& message, float term) {
    WaitForShow(message, term).Forget();
}

Task<void> ToastMessageController::WaitForShow(const std::string& message, float term) {
    if (auto* text = msgText()) text->text = message;
    StopRoutine();
    // Linked to _cts, so the routine ends through StopRoutine as well as through the toast's
    // destruction.
    _routineCts.emplace(platform::CancellationTokenSource::CreateLinked({_cts.Token()}));
    // A term of 0 waits disableTerm (2 seconds unless changed); 0.5 waits half a second.
    return ShowRoutine(term == 0 ? disableTerm : term, _routineCts->Token());
}

Task<void> ToastMessageController::ShowRoutine(float term, platform::CancellationToken token) {
    auto keep = GetNodePtr();
    Navigation::ViewControllerEffector* effector = contentEffector();
    if (effector) co_await effector->ShowAsync(token);
    co_await platform::Delay(term, token);
    // The effector may have been destroyed during the wait, so the earlier pointer is not used
    // again.
    effector = contentEffector();
    if (effector) co_await effector->HideAsync(token);
}

void ToastMessageController::StopRoutine() {
    if (_routineCts) _routineCts->Cancel();
    _routineCts.reset();
}

void ToastMessageController::ForceShow() {
    if (auto* effector = contentEffector()) effector->ForceShow();
}

void ToastMessageController::ForceHide() {
    if (auto* effector = contentEffector()) effector->ForceHide();
}

void ToastMessageController::SetBgColor(platform::Color color) {
    if (auto* bg = contentBg()) bg->color = color;
}

void ToastMessageController::SetTextColor(platform::Color color) {
    if (auto* text = msgText()) text->color = color;
}

void ToastMessageController::OnDestroy() {
    _cts.Cancel();
    _routineCts.reset();
}

}  // namespace VorbelGames
