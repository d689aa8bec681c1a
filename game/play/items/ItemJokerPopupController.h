#pragma once
// The joker's popup ("ItemJokerPopup"), pushed with "ingame_ui" = the in-game controller when
// the item is used. It starts the phase on push and closes itself when the phase ends; while a
// decoy is revealed, btnTrans covers it and takes every touch. The back key does nothing.
#include "platform/ui/Node.h"
#include "vorbel.navigation.runtime/PopupController.h"

class InGame_ItemJokerInfo;
class InGame_Ui;

class ItemJokerPopupController final : public VorbelGames::Navigation::PopupController {
public:
    static constexpr const char* TEMPLATE_NAME = "Ui/Popup/item_joker_popup";
    static constexpr const char* LOG_CATEGORY = "ItemJokerPopup";

    static platform::NodePtr CreateView();
    static void RegisterTemplate();

    InGame_ItemJokerInfo* jokerInfo = nullptr;
    InGame_Ui* inGameUi = nullptr;
    platform::Node* btnTrans = nullptr;

    void ShowBtnTrans(bool shown);
    void ClosePopup();

protected:
    void Awake() override;
    void OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) override;
    void OnBackKey() override {}

private:
    bool _closing = false;
};
