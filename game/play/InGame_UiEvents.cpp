// Queries of the controller that read its views.
#include "game/play/InGame_ItemController.h"
#include "game/play/InGame_Ui.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

bool InGame_Ui::IsPauseButtonShown() const {
    return _parts.btnPause != nullptr && _parts.btnPause->GetNode().activeSelf();
}

bool InGame_Ui::IsContentShown() const {
    return _parts.content == nullptr || _parts.content->alpha > 0;
}
