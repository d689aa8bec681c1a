/*
 * Gives the game typed calls for changing scenes and for pushing and popping views, all passed to
 * the navigator. A scene, page or popup value becomes a name through ToString, is packed into a
 * Configuration with its layer, transition and arguments, and goes to the navigator. Async methods
 * return a task to await; their plain counterparts start the same task and forget it, so the
 * caller learns neither its end nor its result. The WaitForPop methods go further and finish when
 * the dialog closes, with its result.
 */
#include "game/services/navigation/NavigationHelper.h"

#include <exception>
#include <stdexcept>

#include "VorbelSDK.Runtime/Utility/CommonExtension.h"
#include "game/services/feedback/LocalizeHelper.h"
#include "vorbel.navigation.runtime/NetworkProgressController.h"
#include "vorbel.navigation.runtime/ParametersPool.h"

namespace Helper {

using platform::Task;
using VorbelGames::Navigation::ContentLayer;
using VorbelGames::Navigation::ParametersPool;

void NavigationHelper::InstallViewSet(std::shared_ptr<const NavigationViewSet> viewSet,
                                      NavigationViewSpawner::Injector injector) {
    NavigationViewSpawner::Install(Navigator(), std::move(viewSet), std::move(injector));
}

// Shared by pages, popups and system dialogs, which differ in layer, transition and sorting. The
// name must match the one the view is known by in the installed view set.
NavigationHelper::Configuration NavigationHelper::ViewConfiguration(const std::string& name,
                                                                    ContentLayer layer, TransitionType type,
                                                                    ParametersPtr parameters,
                                                                    bool autoSorting) {
    return Configuration::Builder()
        .SetName(name, true)
        .SetLayer(layer)
        .SetTransitionType(type)
        .SetParameters(std::move(parameters))
        .SetAutoSorting(autoSorting)
        .Build();
}

// Sets no layer or sorting, unlike ViewConfiguration; those stay at the builder's own values.
NavigationHelper::Configuration NavigationHelper::SceneConfiguration(Scene scene, ParametersPtr parameters,
                                                                     TransitionType type) {
    return Configuration::Builder()
        .SetName(ToString(scene), true)
        .SetTransitionType(type)
        .SetParameters(std::move(parameters))
        .Build();
}

// --- scenes ---

void NavigationHelper::ChangeScene(Scene scene, ParametersPtr parameters, TransitionType type) {
    ChangeSceneAsync(scene, std::move(parameters), type).Forget();
}

// Hands back the navigator's own task instead of wrapping it in another coroutine.
Task<void> NavigationHelper::ChangeSceneAsync(Scene scene, ParametersPtr parameters, TransitionType type) {
    return Navigator().ChangeSceneAsync(SceneConfiguration(scene, std::move(parameters), type));
}

// --- pages, popups and system dialogs ---

Task<NavigationHelper::PageController*> NavigationHelper::PushPageAsync(Page page, ParametersPtr parameters,
                                                                        TransitionType type) {
    return Navigator().PushAsync<PageController>(
        ViewConfiguration(ToString(page), ContentLayer::Page, type, std::move(parameters)));
}

void NavigationHelper::PushPage(Page page, ParametersPtr parameters, TransitionType type) {
    PushPageAsync(page, std::move(parameters), type).Forget();
}

// Popups are pushed without a transition, so there is no type to choose here.
Task<NavigationHelper::PopupController*> NavigationHelper::PushPopupAsync(Popup popup,
                                                                          ParametersPtr parameters) {
    return Navigator().PushAsync<PopupController>(
        ViewConfiguration(ToString(popup), ContentLayer::Popup, TransitionType::None, std::move(parameters)));
}

void NavigationHelper::PushPopup(Popup popup, ParametersPtr parameters) {
    PushPopupAsync(popup, std::move(parameters)).Forget();
}

// Waits twice: first until the popup has been pushed, then until it is popped, so the caller
// resumes only after the player is done with it.
Task<NavigationHelper::DialogResult> NavigationHelper::WaitForPopPushPopup(Popup popup,
                                                                           ParametersPtr parameters) {
    PopupController* view = co_await PushPopupAsync(popup, std::move(parameters));
    // A null controller would leave nothing to wait on, so it is reported with the popup's name.
    if (!view) throw std::logic_error("NavigationHelper: the view of " + ToString(popup) + " is not a popup");
    DialogResult code = co_await view->WaitForPopAsync();
    co_return code;
}

Task<NavigationHelper::SystemDialogController*> NavigationHelper::PushSystemAsync(SystemPopup popup,
                                                                                  ParametersPtr parameters) {
    // The final false turns auto sorting off for system dialogs.
    return Navigator().PushAsync<SystemDialogController>(ViewConfiguration(
        ToString(popup), ContentLayer::System, TransitionType::None, std::move(parameters), false));
}

// The counterpart of WaitForPopPushPopup on the System layer, with the same two waits and the same
// check for null.
Task<NavigationHelper::DialogResult> NavigationHelper::WaitForPopPushSystemAsync(SystemPopup popup,
                                                                                 ParametersPtr parameters) {
    SystemDialogController* view = co_await PushSystemAsync(popup, std::move(parameters));
    if (!view)
        throw std::logic_error("NavigationHelper: the view of " + ToString(popup) +
                               " is not a system dialog");
    DialogResult code = co_await view->WaitForPopAsync();
    co_return code;
}

Task<void> NavigationHelper::Pop(bool restoreLast, TransitionType type) {
    return Navigator().PopAsync(restoreLast, type);
}

// The target is found by name, so it must be the same ToString text the page was pushed with.
Task<void> NavigationHelper::PopTo(Page toPage, bool restoreLast, TransitionType type) {
    return Navigator().PopToAsync(ToString(toPage), restoreLast, type);
}

Task<void> NavigationHelper::PopTo(Popup toPopup, bool restoreLast, TransitionType type) {
    return Navigator().PopToAsync(ToString(toPopup), restoreLast, type);
}

Task<NavigationHelper::PageController*> NavigationHelper::GoBackHomeAsync(TransitionType type) {
    return Navigator().GoBackRoot<PageController>(type);
}

void NavigationHelper::GoBackHome(TransitionType type) {
    GoBackHomeAsync(type).Forget();
}

// Runs begin, between, end, complete in that order, so between works while the transition is open
// and complete after it has ended. Either action may be empty. If between throws, complete is
// skipped and the caller gets the exception once the transition has closed.
Task<void> NavigationHelper::TransitionActionAsync(TransitionType type, Action between, Action complete) {
    SingleNavigation& navigation = Navigator();
    // Held in the coroutine's frame, so it lasts across both waits below.
    auto keep = navigation.GetNodePtr();
    co_await navigation.BeginTransitionAsync(type);
    // A failing `between` still closes the transition: left open, it would block touches and the
    // back key until the next scene change.
    std::exception_ptr failure;
    // The exception is stored because C++ does not allow co_await inside a catch block, and the
    // closing transition has to be awaited.
    try {
        if (between) between();
    } catch (...) {
        failure = std::current_exception();
    }
    co_await navigation.EndTransitionAsync(type);
    if (failure) std::rethrow_exception(failure);
    if (complete) complete();
}

// --- switches ---

void NavigationHelper::BeginNetworkProgress(bool isLazy) {
    // Without a progress controller this does nothing, so callers need not check for one.
    if (auto* progress = Navigator().GetNetworkProgressController()) progress->Play(isLazy);
}

void NavigationHelper::EndNetworkProgress() {
    if (auto* progress = Navigator().GetNetworkProgressController()) progress->Stop();
}

// --- argument bags and names ---

NavigationHelper::ParametersPtr NavigationHelper::SpawnParam() {
    // The bag comes from a pool; DespawnParam gives it back, after which the caller must not use
    // it again.
    return ParametersPool::Get();
}

void NavigationHelper::DespawnParam(const ParametersPtr& parameters) {
    ParametersPool::Release(parameters);
}

// The suffix is joined on after the conversion to snake case.
std::string NavigationHelper::ToPageTemplateName(Page page) {
    return VorbelGames::Utility::CommonExtension::CamelToSnakeCase(ToString(page)) + "_page";
}

// --- the message box and the alert ---

Task<void> NavigationHelper::WaitForHidePushAskAgainAsync(std::string title, std::string explain,
                                                          Action okEndCodeAction) {
    // The texts are taken by value because a coroutine outlives the call that started it;
    // references to a caller's temporaries could dangle after the first wait.
    ParametersPtr parameters = SpawnParam();
    parameters->Add(ParameterKey::TITLE, std::move(title));
    parameters->Add(ParameterKey::EXPLAIN, std::move(explain));
    parameters->Add(ParameterKey::CANCEL, true);
    parameters->Add(ParameterKey::OK, true);
    parameters->Add(ParameterKey::ACTIVE_LAST_VIEW, false);
    // The bag is passed as a copy of the pointer, so this coroutine keeps its own hold on it while
    // the popup is open.
    DialogResult code = co_await WaitForPopPushPopup(Popup::MessagePopup, parameters);
    // The action runs after the popup has been popped, and only on Ok; any other result simply
    // ends the task.
    if (code == DialogResult::Ok && okEndCodeAction) okEndCodeAction();
}

// Shows an alert with just an OK button, so the dialog's result is not looked at; the task ends
// when the alert closes. The title is translated at the moment of the call, while the explanation
// must already be in the player's language.
Task<void> NavigationHelper::WaitForPopSystemPopupAsync(std::string explain) {
    ParametersPtr parameters = SpawnParam();
    parameters->Add(ParameterKey::TITLE, LocalizeHelper::FromUI(ALERT_TITLE_KEY));
    parameters->Add(ParameterKey::EXPLAIN, std::move(explain));
    parameters->Add(ParameterKey::CANCEL, false);
    parameters->Add(ParameterKey::OK, true);
    co_await WaitForPopPushSystemAsync(SystemPopup::Alert, parameters);
}

}  // namespace Helper
