#include "game/play/items/ItemViews.h"

#include <string>

#include "game/play/InGame_Pool.h"
#include "game/play/InGame_PoolTemplates.h"
#include "game/play/items/Effect_CannonFire.h"
#include "game/play/items/InGame_ItemCannonTargetInfo.h"
#include "game/play/items/ItemGoldenBallPopupController.h"
#include "game/play/items/ItemJokerPopupController.h"
#include "platform/ui/TemplateCatalog.h"

void ItemViews::Register() {
    // The popups draw their balls from the ball template.
    InGame_PoolTemplates::Register();
    ItemGoldenBallPopupController::RegisterTemplate();
    ItemJokerPopupController::RegisterTemplate();
    // The entry of the game's own pool and the pool table's "Block" entry, so the shell's spawn
    // pools hold every effect the game spawns.
    const std::string name = InGame_ItemCannonTargetInfo::EFFECT_POOL_NAME;
    platform::TemplateCatalog::Register(std::string(InGame_TemplatePool::TEMPLATE_PREFIX) + name,
                                        Effect_CannonFire::CreateView);
    platform::TemplateCatalog::Register("Pool/Block/" + name, Effect_CannonFire::CreateView);
}

void ItemViews::AddTo(Helper::NavigationViewSet& viewSet) {
    if (!viewSet.GetTemplate("ItemGoldenBallPopup"))
        viewSet.SetPopup(Helper::Popup::ItemGoldenBallPopup, ItemGoldenBallPopupController::TEMPLATE_NAME);
    if (!viewSet.GetTemplate("ItemJokerPopup"))
        viewSet.SetPopup(Helper::Popup::ItemJokerPopup, ItemJokerPopupController::TEMPLATE_NAME);
}
