#pragma once
// The game page: hosts the in-game controller, sets a game up when it is pushed and routes the
// back key to the in-game pause. Until the navigator and the shell's popups exist, it opens the
// pause and tutorial views itself (placeholders above the game view) and receives the back key
// from the input module.
#include <functional>
#include <memory>
#include <string>

#include "game/play/InGame_PopupOpener.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Node.h"

namespace platform {
class Button;
}
namespace Helper {
class MMVibrationHelper;
}
class InGame_TemplatePool;
class InGame_Ui;
class PausePopupPlaceholder;
class TutorialPopupPlaceholder;

class GamePageController final : public platform::Component, public InGame_PopupOpener {
public:
    // The page template's name, as the scene's root view configuration names it.
    static constexpr const char* TEMPLATE_NAME = "GamePage";
    // What EndButton_Click ends the match with.
    static constexpr int32_t END_BUTTON_SCORE = 100;
    static constexpr int32_t END_BUTTON_PLAY_TIME = 100;

    // Builds the page's view (the game view, the end button, the popup layer) and its controller.
    static platform::NodePtr CreateView();
    // Registers CreateView under TEMPLATE_NAME in the template catalogue.
    static void RegisterTemplate();

    platform::Button* endButton = nullptr;
    InGame_Ui* InGameUi = nullptr;

    // View lifecycle.
    void OnCreate();
    void OnPush();
    void OnPop();
    void OnBackKey();
    void EndButton_Click();

    // The match flow's EndMatch(score, playTime); the end button calls it.
    void SetEndMatchHandler(std::function<void(int32_t, int32_t)> handler) { _endMatch = std::move(handler); }
    void SetVibrationHelper(Helper::MMVibrationHelper* helper);

    // InGame_PopupOpener
    void OpenPause(InGame_Ui& inGameUi) override;
    bool IsPauseOpen() const override;
    void OpenTutorial(InGame_Ui& inGameUi) override;
    bool IsTutorialOpen() const;

    InGame_TemplatePool& Pool() { return *_pool; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<InGame_TemplatePool> _pool;
    PausePopupPlaceholder* _pause = nullptr;
    TutorialPopupPlaceholder* _tutorial = nullptr;
    platform::Subscription _backKey;
    std::function<void(int32_t, int32_t)> _endMatch;
};
