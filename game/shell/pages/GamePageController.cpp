#include "game/shell/pages/GamePageController.h"

#include "game/play/InGame_EffectPopups.h"
#include "game/play/InGame_Pool.h"
#include "game/play/InGame_PoolTemplates.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_UiView.h"
#include "game/play/InGame_ViewKit.h"
#include "game/shell/pages/PausePopupPlaceholder.h"
#include "game/shell/pages/TutorialPopupPlaceholder.h"
#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/input/InputModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/TemplateCatalog.h"

using namespace InGame_ViewKit;

platform::NodePtr GamePageController::CreateView() {
    InGame_PoolTemplates::Register();
    platform::NodePtr page = platform::Node::Create(TEMPLATE_NAME);
    page->Transform().Stretch();
    InGame_Ui& inGameUi = InGame_UiView::Build(*page);
    // A developer's shortcut out of the match; not shown in play.
    platform::Button& end = AddButton(*page, "Btn_End", "Ui/Common/btn_gray", 980, 210, 150, 70, [] {});
    AddCaption(end.GetNode(), "END", 30);
    end.GetNode().SetActive(false);
    platform::Node& popups = Child(*page, "PopupLayer");
    popups.Transform().Stretch();
    auto* controller = page->AddComponent<GamePageController>();
    controller->InGameUi = &inGameUi;
    controller->endButton = &end;
    controller->_pause = &PausePopupPlaceholder::Build(popups);
    controller->_tutorial = &TutorialPopupPlaceholder::Build(popups);
    controller->OnCreate();
    return page;
}

void GamePageController::RegisterTemplate() { platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView); }

void GamePageController::OnCreate() {
    _pool = std::make_unique<InGame_TemplatePool>();
    InGameUi->SetPool(_pool.get());
    InGameUi->SetPopupOpener(this);
    if (InGameUi->GetParts().effects != nullptr) InGameUi->GetParts().effects->SetPool(_pool.get());
    endButton->onClick.AddListener([this] { EndButton_Click(); });
}

void GamePageController::SetVibrationHelper(Helper::MMVibrationHelper* helper) { InGameUi->SetVibrationHelper(helper); }

void GamePageController::OnPush() {
    if (platform::InputModule* input = platform::InputModule::current())
        _backKey = input->OnBackKey().Subscribe([this](const platform::Unit&) { OnBackKey(); });
    InGameUi->Init(this);
}

void GamePageController::OnPop() { _backKey.Dispose(); }

void GamePageController::OnDestroy() { _backKey.Dispose(); }

// A popup above the page takes the back key first, as the navigator routes it to the top view.
void GamePageController::OnBackKey() {
    if (IsTutorialOpen()) {
        _tutorial->OnBackKey();
        return;
    }
    if (IsPauseOpen()) {
        _pause->OnBackKey();
        return;
    }
    InGameUi->OnBtnPause();
}

void GamePageController::EndButton_Click() {
    if (_endMatch) {
        _endMatch(END_BUTTON_SCORE, END_BUTTON_PLAY_TIME);
    } else {
        VorbelGames::Logging::Log::Warning("GamePageController", "No match flow to end the match");
    }
}

void GamePageController::OpenPause(InGame_Ui& inGameUi) { _pause->Open(inGameUi); }

bool GamePageController::IsPauseOpen() const { return _pause != nullptr && _pause->IsOpen(); }

void GamePageController::OpenTutorial(InGame_Ui& inGameUi) { _tutorial->Open(inGameUi); }

bool GamePageController::IsTutorialOpen() const { return _tutorial != nullptr && _tutorial->IsOpen(); }
