#pragma once
// The routing facade: the game names every scene, page, popup and system dialog by a routing value,
// and this turns the value into a request for the one navigator (the value's name is the view's
// name and its template name). Also the waiting helpers that push a popup and wait for its end
// code, the transition wrapper, and the switches of the navigator's locks and network indicator.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/services/navigation/NavigationNames.h"
#include "game/services/navigation/NavigationRoutes.h"
#include "game/services/navigation/NavigationViewSpawner.h"
#include "platform/core/Task.h"
#include "vorbel.navigation.runtime/PageController.h"
#include "vorbel.navigation.runtime/PopupController.h"
#include "vorbel.navigation.runtime/SingleNavigation.h"
#include "vorbel.navigation.runtime/SystemDialogController.h"

namespace Helper {

class NavigationHelper {
public:
    using Configuration = VorbelGames::Navigation::Configuration;
    using DialogResult = VorbelGames::Navigation::DialogResult;
    using PageController = VorbelGames::Navigation::PageController;
    using ParametersPtr = VorbelGames::Navigation::ParametersPtr;
    using PopupController = VorbelGames::Navigation::PopupController;
    using SingleNavigation = VorbelGames::Navigation::SingleNavigation;
    using SystemDialogController = VorbelGames::Navigation::SystemDialogController;
    using TransitionType = VorbelGames::Navigation::TransitionType;
    using Action = std::function<void()>;

    static constexpr const char* ALERT_TITLE_KEY = "SUI000134";

    // --- set-up ---
    // The view set the spawn handler takes templates from; the injector wires each new view.
    static void InstallViewSet(std::shared_ptr<const NavigationViewSet> viewSet,
                               NavigationViewSpawner::Injector injector = {});

    // --- scenes ---
    static void ChangeScene(Scene scene, ParametersPtr parameters, TransitionType type);
    static platform::Task<void> ChangeSceneAsync(Scene scene, ParametersPtr parameters, TransitionType type);

    // --- pages, popups and system dialogs ---
    static platform::Task<PageController*> PushPageAsync(Page page, ParametersPtr parameters,
                                                         TransitionType type);
    static void PushPage(Page page, ParametersPtr parameters, TransitionType type);
    static platform::Task<PopupController*> PushPopupAsync(Popup popup, ParametersPtr parameters);
    static void PushPopup(Popup popup, ParametersPtr parameters);
    // Pushes the popup and waits for it to be popped; its end code (Close when it set none).
    static platform::Task<DialogResult> WaitForPopPushPopup(Popup popup, ParametersPtr parameters);
    static platform::Task<SystemDialogController*> PushSystemAsync(SystemPopup popup,
                                                                   ParametersPtr parameters);
    static platform::Task<DialogResult> WaitForPopPushSystemAsync(SystemPopup popup,
                                                                  ParametersPtr parameters);
    static platform::Task<void> Pop(bool restoreLast, TransitionType type);
    static platform::Task<void> PopTo(Page toPage, bool restoreLast, TransitionType type);
    static platform::Task<void> PopTo(Popup toPopup, bool restoreLast, TransitionType type);
    static platform::Task<PageController*> GoBackHomeAsync(TransitionType type);
    static void GoBackHome(TransitionType type);

    // Runs `between` behind an opened transition (the touch blocker, and the fade overlay for Fade),
    // then `complete` once it has closed.
    static platform::Task<void> TransitionActionAsync(TransitionType type, Action between, Action complete);

    // --- the navigator's switches and look-ups ---
    static void LockBackKeyProcess(bool active) { Navigator().LockBackKey(active); }
    static void BackKey() { Navigator().ProcessBackKey(); }
    static void SetLockTouch(bool active) { Navigator().LockTouch(active); }
    static void BeginNetworkProgress(bool isLazy);
    static void EndNetworkProgress();
    static bool IsTopMostView(Page page) { return Navigator().IsTopMostView(ToString(page)); }
    static bool IsTopMostView(Popup popup) { return Navigator().IsTopMostView(ToString(popup)); }
    template <typename T>
    static T* GetViewController(Page page) {
        return Navigator().GetViewController<T>(ToString(page));
    }
    template <typename T>
    static T* GetViewController(Popup popup) {
        return Navigator().GetViewController<T>(ToString(popup));
    }
    // System dialogs live on the system stack, which the look-up does not search: always none.
    template <typename T>
    static T* GetViewController(SystemPopup popup) {
        return Navigator().GetViewController<T>(ToString(popup));
    }

    // --- argument bags ---
    static ParametersPtr SpawnParam();
    static void DespawnParam(const ParametersPtr& parameters);

    // --- names ---
    // The page's name in snake case followed by "_page": TitlePage gives title_page_page.
    static std::string ToPageTemplateName(Page page);
    static bool IsPage(const std::string& viewName) { return ParsePage(viewName).has_value(); }
    static bool IsPopup(const std::string& viewName) { return ParsePopup(viewName).has_value(); }

    // --- the message box and the alert ---
    // Asks again with OK and Cancel; runs `okEndCodeAction` only when the answer is Ok.
    static platform::Task<void> WaitForHidePushAskAgainAsync(std::string title, std::string explain,
                                                             Action okEndCodeAction);
    // The alert with the localised UI text of ALERT_TITLE_KEY as its title and an OK button; the end
    // code is ignored.
    static platform::Task<void> WaitForPopSystemPopupAsync(std::string explain);

private:
    static SingleNavigation& Navigator() { return SingleNavigation::Instance(); }
    static Configuration ViewConfiguration(const std::string& name,
                                           VorbelGames::Navigation::ContentLayer layer, TransitionType type,
                                           ParametersPtr parameters, bool autoSorting = true);
    static Configuration SceneConfiguration(Scene scene, ParametersPtr parameters, TransitionType type);
};

}  // namespace Helper
