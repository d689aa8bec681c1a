#pragma once
// The golden ball's popup ("ItemGoldenBallPopup"), pushed with "ingame_ui" = the in-game
// controller when the item is used. It starts the phase on push and closes itself when the phase
// ends; the back key does nothing while it shows.
#include "platform/ui/Node.h"
#include "vorbel.navigation.runtime/PopupController.h"

class InGame_ItemGoldenBallInfo;
class InGame_Ui;

class ItemGoldenBallPopupController final : public VorbelGames::Navigation::PopupController {
public:
    static constexpr const char* TEMPLATE_NAME = "Ui/Popup/item_golden_ball_popup";
    static constexpr const char* LOG_CATEGORY = "ItemGoldenBallPopup";

    static platform::NodePtr CreateView();
    static void RegisterTemplate();

    InGame_ItemGoldenBallInfo* goldenBallInfo = nullptr;
    InGame_Ui* inGameUi = nullptr;

    void ClosePopup();

protected:
    void Awake() override;
    void OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) override;
    void OnBackKey() override {}

private:
    bool _closing = false;
};
