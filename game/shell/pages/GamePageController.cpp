/*
 * Assembles the in-game page and connects its UI with the popup navigator. CreateView builds the
 * tree, makes the controller the UI's popup opener and gives it a pool; OnPush later starts the UI
 * through Init. Pause and tutorial requests come back from the UI through OpenPause and
 * OpenTutorial, which hand it on to the popup as a parameter. The controller holds the pool and
 * lends it to the UI as a raw pointer.
 */
#include "game/shell/pages/GamePageController.h"

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/play/InGame_EffectPopups.h"
#include "game/play/InGame_Pool.h"
#include "game/play/InGame_PoolTemplates.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_UiView.h"
#include "game/play/InGame_ViewKit.h"
#include "game/play/result/InGame_PopupResultPanel.h"
#include "game/services/navigation/NavigationHelper.h"
#include "platform/core/MainLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/TemplateCatalog.h"

using namespace InGame_ViewKit;
using Helper::NavigationHelper;
using Helper::ParameterKey;
using Helper::Popup;

platform::NodePtr GamePageController::CreateView() {
    InGame_PoolTemplates::Register();
    platform::NodePtr page = platform::Node::Create("GamePage");
    page->Transform().Stretch();
    InGame_Ui& inGameUi = InGame_UiView::Build(*page);
    // The result panel with its submission takes over from the view's own summary.
    InGame_PopupResultPanel::Install(inGameUi, platform::MainLoop::Current());
    // A developer's shortcut out of the match; not shown in play.
    platform::Button& end = AddButton(*page, "Btn_End", "Ui/Common/btn_gray", 980, 210, 150, 70, [] {});
    AddCaption(end.GetNode(), "END", 30);
    end.GetNode().SetActive(false);
    auto* controller = page->AddComponent<GamePageController>();
    controller->InGameUi = &inGameUi;
    controller->endButton = &end;
    // Connected only here, because the button is made with an empty handler before the controller
    // exists.
    end.onClick.AddListener([controller] { controller->EndButton_Click(); });
    inGameUi.SetPopupOpener(controller);
    // Has to come after InGameUi is set: with that pointer null, SetPool stores the pool and
    // returns without passing it on.
    controller->SetPool(std::make_shared<InGame_TemplatePool>());
    return page;
}

void GamePageController::RegisterTemplate() {
    platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView);
}

void GamePageController::Awake() {
    PageController::Awake();
    SetActiveBackKey(true);
}

void GamePageController::SetPool(std::shared_ptr<InGame_Pool> pool) {
    // This shared pointer is the controller's hold on the pool; the UI and its effects get plain
    // pointers, so they must not use the pool after it is released.
    _pool = std::move(pool);
    if (InGameUi == nullptr) return;
    InGameUi->SetPool(_pool.get());
    if (InGameUi->GetParts().effects != nullptr) InGameUi->GetParts().effects->SetPool(_pool.get());
}

void GamePageController::SetVibrationHelper(Helper::MMVibrationHelper* helper) {
    InGameUi->SetVibrationHelper(helper);
}

void GamePageController::OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) {
    PageController::OnPush(parameters);
    InGameUi->Init(this);
}

void GamePageController::OnPop() {
    PageController::OnPop();
    // Clears a request still pending when the page is popped, so a page pushed again does not
    // start with pause reported as open.
    _pauseRequested = false;
}

// The navigator sends the back key to the top view only, so a popup above the page takes it first.
void GamePageController::OnBackKey() {
    InGameUi->OnBtnPause();
}

void GamePageController::EndButton_Click() {
    // The callback is optional; with none set, the button only logs a warning.
    if (_endMatch) {
        _endMatch(END_BUTTON_SCORE, END_BUTTON_PLAY_TIME);
    } else {
        VorbelGames::Logging::Log::Warning("GamePageController", "No match flow to end the match");
    }
}

void GamePageController::OpenPause(InGame_Ui& inGameUi) {
    auto parameters = NavigationHelper::SpawnParam();
    parameters->Set(ParameterKey::IS_FROM_TITLE, false);
    parameters->Set(ParameterKey::INGAME_UI, &inGameUi);
    // Not awaited, so OpenPause returns before the popup is there.
    PushPauseAsync(std::move(parameters)).Forget();
}

// The push takes a frame or more; until the popup is there, a second request finds it open.
platform::Task<void> GamePageController::PushPauseAsync(VorbelGames::Navigation::ParametersPtr parameters) {
    // Holds the page's node across the co_await, so this controller still exists when the flag is
    // cleared, even if the page is released meanwhile.
    const platform::NodePtr keep = GetNodePtr();
    _pauseRequested = true;
    try {
        auto* popup = co_await NavigationHelper::PushPopupAsync(Popup::PausePopup, std::move(parameters));
        (void)popup;
    } catch (...) {
        // Without this a failed push would leave IsPauseOpen true with no popup on screen. The
        // exception still goes on to the task.
        _pauseRequested = false;
        throw;
    }
    // From here the navigator can find the popup itself, so IsPauseOpen turns false once the popup
    // is gone.
    _pauseRequested = false;
}

bool GamePageController::IsPauseOpen() const {
    // The flag covers a push under way and the navigator lookup covers a popup already there;
    // either counts as open.
    return _pauseRequested || NavigationHelper::GetViewController<VorbelGames::Navigation::PopupController>(
                                  Popup::PausePopup) != nullptr;
}

void GamePageController::OpenTutorial(InGame_Ui& inGameUi) {
    auto parameters = NavigationHelper::SpawnParam();
    parameters->Set(ParameterKey::IS_FROM_TITLE, false);
    parameters->Set(ParameterKey::INGAME_UI, &inGameUi);
    NavigationHelper::PushPopup(Popup::TutorialPopup, parameters);
}

// Asks the navigator each time, so closing the tutorial needs no bookkeeping here.
bool GamePageController::IsTutorialOpen() const {
    return NavigationHelper::GetViewController<VorbelGames::Navigation::PopupController>(
               Popup::TutorialPopup) != nullptr;
}
