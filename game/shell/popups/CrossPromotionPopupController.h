#pragma once
// The company's cross-promotion popup. Its list of the company's other games comes from the
// service SDK's campaign components, which this build does not have: it shows the empty list, and
// a tap outside the content (or the close button, or the back key) closes it.
#include "platform/ui/Button.h"
#include "vorbel.navigation.runtime/PopupController.h"

namespace Black {

class CrossPromotionPopupController : public VorbelGames::Navigation::PopupController {
public:
    static constexpr const char* TEMPLATE_NAME = "Views/CrossPromotionPopup";

    static platform::NodePtr CreateView();
    static void RegisterTemplate();

    platform::Button* btnBlind = nullptr;

protected:
    void Awake() override;
};

}  // namespace Black
