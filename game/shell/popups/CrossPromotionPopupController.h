#pragma once
// The company's cross-promotion popup: the service SDK's tabbed list of the company's other games
// (an empty note until the campaign lists are in); a tap outside the content (or the close
// button, or the back key) closes it.
#include "VorbelSDK.Runtime/CrossPromotion/ScrollCrossPromotion.h"
#include "platform/ui/Button.h"
#include "vorbel.navigation.runtime/PopupController.h"

namespace Black {

class CrossPromotionPopupController : public VorbelGames::Navigation::PopupController {
public:
    static constexpr const char* TEMPLATE_NAME = "Views/CrossPromotionPopup";

    static platform::NodePtr CreateView();
    static void RegisterTemplate();

    platform::Button* btnBlind = nullptr;
    VorbelGames::ScrollCrossPromotion* scrollCrossPromotion = nullptr;

protected:
    void Awake() override;
};

}  // namespace Black
