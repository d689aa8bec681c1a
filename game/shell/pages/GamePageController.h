#pragma once
// The game page: the navigator's root page of the game scene. It hosts the in-game controller,
// sets a game up when it is pushed and sends the back key to the in-game pause. The pause and the
// tutorial it opens are popups pushed through the routing facade.
#include <functional>
#include <memory>
#include <string>

#include "game/play/InGame_PopupOpener.h"
#include "platform/ui/Node.h"
#include "vorbel.navigation.runtime/PageController.h"

namespace platform {
class Button;
}
namespace Helper {
class MMVibrationHelper;
}
class InGame_Pool;
class InGame_Ui;

class GamePageController final : public VorbelGames::Navigation::PageController, public InGame_PopupOpener {
public:
    // The page's template in the template catalogue.
    static constexpr const char* TEMPLATE_NAME = "Ui/Page/game_page";
    // What EndButton_Click ends the match with.
    static constexpr int32_t END_BUTTON_SCORE = 100;
    static constexpr int32_t END_BUTTON_PLAY_TIME = 100;

    // Builds the page's view (the game view and the end button) with its controller added last.
    static platform::NodePtr CreateView();
    static void RegisterTemplate();

    platform::Button* endButton = nullptr;
    InGame_Ui* InGameUi = nullptr;

    void EndButton_Click();
    // The match flow's EndMatch(score, playTime); the end button calls it.
    void SetEndMatchHandler(std::function<void(int32_t, int32_t)> handler) { _endMatch = std::move(handler); }
    void SetVibrationHelper(Helper::MMVibrationHelper* helper);
    // Where the game's balls, board entries and pop-ups come from (set before the push).
    void SetPool(std::shared_ptr<InGame_Pool> pool);
    InGame_Pool& Pool() const { return *_pool; }

    // InGame_PopupOpener
    void OpenPause(InGame_Ui& inGameUi) override;
    bool IsPauseOpen() const override;
    void OpenTutorial(InGame_Ui& inGameUi) override;
    bool IsTutorialOpen() const;

protected:
    void Awake() override;
    void OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) override;
    void OnPop() override;
    void OnBackKey() override;

private:
    platform::Task<void> PushPauseAsync(VorbelGames::Navigation::ParametersPtr parameters);

    std::shared_ptr<InGame_Pool> _pool;
    std::function<void(int32_t, int32_t)> _endMatch;
    bool _pauseRequested = false;  // between the push request and the popup's arrival
};
