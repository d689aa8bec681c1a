/*
 * Builds the cross-promotion popup and connects its ways of closing. CreateView lays out the parts
 * by name, and Awake finds them again by path and attaches the handlers, so a renamed or moved
 * part must be changed in both places. The blind, the close button and the list's own close action
 * all end in the popup's normal close.
 */
#include "game/shell/popups/CrossPromotionPopupController.h"
#include "game/services/feedback/LocalizeHelper.h"

#include "VorbelSDK.Runtime/CrossPromotion/CrossPromotionViews.h"
#include "game/shell/popups/ShellViewKit.h"
#include "platform/ui/TemplateCatalog.h"

using namespace ShellViewKit;

namespace Black {

platform::NodePtr CrossPromotionPopupController::CreateView() {
    platform::NodePtr root = platform::Node::Create("CrossPromotionPopup");
    platform::Image& blind = AddBackdrop(*root);
    // The backdrop image doubles as a button, so a tap beside the panel can close the popup. It is
    // renamed because Awake looks it up as Btn_Blind.
    blind.GetNode().AddComponent<platform::Button>()->SetTargetGraphic(&blind);
    blind.GetNode().SetName("Btn_Blind");
    // The content is a sibling of the blind and not its child, added later so that it lies in
    // front. Awake's paths for the close button and the list begin with this name.
    platform::Node& content = Stretch(Child(*root, "Content"));
    platform::Image& panel = AddImage(content, "Panel", "Ui/Common/panel", 540, 960, 860, 1100);
    panel.raycastTarget = true;  // taps on the content do not reach the blind behind it
    AddText(content, "Text_Title", Helper::LocalizeHelper::FromUI("More_Title"), 540, 495, 700, 90,
            {60, Palette::INK, platform::TextAnchor::MiddleCenter, platform::FontStyle::Bold});
    AddImage(content, "List", "Ui/Common/rounded", 540, 950, 780, 780, platform::Color::FromRgb(0xE4DCF5));
    AddText(content, "Text_Empty", Helper::LocalizeHelper::FromUI("More_Empty"), 540, 960, 700, 120,
            {40, Palette::INK_SOFT});
    // Drawn over the empty note once the campaign lists are in.
    VorbelGames::CrossPromotionViews::ScrollCaptions captions;
    captions.headToHeadTab = Helper::LocalizeHelper::FromUI("More_HeadToHead");
    captions.storeTab = Helper::LocalizeHelper::FromUI("More_Apps");
    captions.newHeader = Helper::LocalizeHelper::FromUI("More_New");
    captions.bestHeader = Helper::LocalizeHelper::FromUI("More_Best");
    // The list takes the same centre and size as the List image behind it, 780 by 780 around (540,
    // 950).
    VorbelGames::CrossPromotionViews::AddScrollCrossPromotion(content, {540, 950, 780, 780}, captions);
    AddButton(content, "Btn_Close", "Ui/Common/btn_gray", 540, 1425, 400, 110,
              Helper::LocalizeHelper::FromUI("More_Close"), 46);
    // Added after the parts that Awake looks up.
    root->AddComponent<CrossPromotionPopupController>();
    return root;
}

void CrossPromotionPopupController::RegisterTemplate() {
    platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView);
}

void CrossPromotionPopupController::Awake() {
    PopupController::Awake();
    btnBlind = &FindPart<platform::Button>(GetNode(), "Btn_Blind");
    btnBlind->onClick.AddListener([this] { OnClickClose(); });
    SetCloseButton(FindPart<platform::Button>(GetNode(), "Content/Btn_Close"));
    scrollCrossPromotion =
        &FindPart<VorbelGames::ScrollCrossPromotion>(GetNode(), "Content/ScrollCrossPromotion");
    // The list gets the popup's close as a callback, so closing from inside it takes the same way
    // as a tap on the blind.
    scrollCrossPromotion->SetCloseButtonAction([this] { OnClickClose(); });
}

}  // namespace Black
