// The golden-ball and joker popups: their views and their lifecycle.
#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/play/items/InGame_ItemGoldenBallInfo.h"
#include "game/play/items/InGame_ItemInfo.h"
#include "game/play/items/InGame_ItemJokerInfo.h"
#include "game/play/items/InGame_ItemTimeInfo.h"
#include "game/play/items/ItemGoldenBallPopupController.h"
#include "game/play/items/ItemJokerPopupController.h"
#include "game/services/feedback/LocalizeHelper.h"
#include "game/services/navigation/NavigationRoutes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateCatalog.h"
#include "platform/ui/Text.h"

using namespace InGame_ViewKit;
using platform::Color;
using platform::Node;

namespace {

const Color GOLD = Color::FromRgb(0xFFD54F);
const Color PANEL = Color::FromRgb(0x3B2A6B);

// A full-screen root with a dimmed backdrop that takes every touch, and a centred frame of the
// reference canvas's size to place the content in.
Node& PopupFrame(platform::NodePtr& root, const std::string& name) {
    // The caller's root pointer owns the whole tree; the frame returned is a plain reference into
    // it and is good only while that root lives.
    root = Node::Create(name);
    root->Transform().Stretch();
    // The zero position and size are placeholders: Stretch below makes the backdrop fill the root
    // whatever the screen's shape, while the frame keeps its fixed size.
    platform::Image& backdrop = AddImage(*root, "Backdrop", "", 0, 0, 0, 0, Color{0, 0, 0, 0.6f});
    backdrop.raycastTarget = true;
    backdrop.GetNode().Transform().Stretch();
    return PlaceCentred(Child(*root, "Frame"), 0, 0, 1080, 1920);
}

InGame_ItemTimeInfo& TimerBar(Node& parent, float y) {
    Node& bar = AddImage(parent, "ItemTimeInfo", "Ui/Common/gauge_bg", 540, y, 760, 36).GetNode();
    // The fill's centre is half of the bar's 760 by 36, so a full bar covers its track exactly.
    platform::Image& fill = AddImage(bar, "Fill", "Ui/Game/time_fill", 380, 18, 760, 36);
    fill.type = platform::Image::Type::Filled;
    fill.fillMethod = platform::Image::FillMethod::Horizontal;
    auto* timer = bar.AddComponent<InGame_ItemTimeInfo>();
    timer->SetBar(&fill);
    return *timer;
}

// Gives null both when there is no game view and when its item controller is of another type, so
// OnPush needs a single check for either case.
InGame_ItemInfo* ItemInfoOf(InGame_Ui* inGameUi) {
    return inGameUi != nullptr ? dynamic_cast<InGame_ItemInfo*>(inGameUi->itemInfo) : nullptr;
}

// A push without parameters and a push without this key both end as null, which the callers treat
// as a failed push.
InGame_Ui* InGameUiOf(const VorbelGames::Navigation::ParametersPtr& parameters) {
    return parameters ? parameters->GetValueOrDefault<InGame_Ui*>(Helper::ParameterKey::INGAME_UI, nullptr)
                      : nullptr;
}

}  // namespace

// ---- Golden ball ----

platform::NodePtr ItemGoldenBallPopupController::CreateView() {
    platform::NodePtr root;
    Node& frame = PopupFrame(root, "ItemGoldenBallPopup");
    AddImage(frame, "Panel", "Ui/Common/panel", 540, 930, 960, 760, PANEL);
    AddImage(frame, "TitleGlow", "Ui/Common/glow", 540, 640, 420, 300, Color::FromRgb(0xFFC107, 0.7f));
    AddImage(frame, "Icon", "Ui/Item/Item_GoldenBall", 540, 640, 190, 190);
    AddText(frame, "Title", Helper::LocalizeHelper::FromUI("Play_GoldenBall"), 540, 770, 820, 96, 76, GOLD);
    AddText(frame, "Hint", Helper::LocalizeHelper::FromUI("Play_GoldenBallHint"), 540, 850, 900, 54, 36);
    auto* info = frame.AddComponent<InGame_ItemGoldenBallInfo>();
    for (int k = 0; k < InGame_ItemGoldenBallInfo::MAX_GOLDEN_BALL_COUNT; ++k) {
        // Centres a row of four on 540: the slots land at 217.5, 432.5, 647.5 and 862.5. At 190
        // wide and 215 apart they leave gaps of 25. The 1.5 holds for four balls, so it must
        // change along with the count.
        Node& slot = Place(Child(frame, "GoldenBall_" + std::to_string(k)),
                           540 + (static_cast<float>(k) - 1.5f) * 215, 1010, 190, 190);
        // The glow reaches 135 units from its centre and the next slot begins at 120, so it must
        // not take touches.
        AddImage(slot, "Glow", "Ui/Common/glow", 95, 95, 270, 270, Color::FromRgb(0xFFD54F, 0.8f))
            .raycastTarget = false;
        auto* ball = slot.AddComponent<InGame_ItemGoldenBall>();
        ball->view.Build(slot, 190);
        info->_goldenBallList[static_cast<size_t>(k)] = ball;
        // Slots start hidden, so a ball without a number in the phase does not appear.
        slot.SetActive(false);
    }
    info->textItemGoldenBallCount = &AddText(frame, "Text_Count", "1/1", 540, 1170, 300, 70, 52, GOLD);
    info->itemTimeInfo = &TimerBar(frame, 1240);
    auto* popup = root->AddComponent<ItemGoldenBallPopupController>();
    popup->goldenBallInfo = info;
    for (InGame_ItemGoldenBall* ball : info->_goldenBallList) ball->Init(*info);
    return root;
}

void ItemGoldenBallPopupController::RegisterTemplate() {
    // Hands over the function itself, so no view is built at this point.
    platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView);
}

void ItemGoldenBallPopupController::Awake() {
    PopupController::Awake();
    SetActiveBackKey(false);
}

void ItemGoldenBallPopupController::OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) {
    PopupController::OnPush(parameters);
    // Reset on each push; otherwise an instance that had closed once would ignore ClosePopup when
    // shown again.
    _closing = false;
    inGameUi = InGameUiOf(parameters);
    InGame_ItemInfo* itemInfo = ItemInfoOf(inGameUi);
    if (itemInfo == nullptr) {
        VorbelGames::Logging::Log::Error(LOG_CATEGORY, "Pushed without the game's items (\"ingame_ui\")");
        ClosePopup();
        return;
    }
    // Links the panel to the popup and the items before the phase is checked or started, as
    // SetActiveGoldenBall works through those links.
    goldenBallInfo->Init(*this, *itemInfo);
    // The phase may have ended (the game with it) while the popup was on its way.
    if (itemInfo->GetGoldenBallCount() <= 0) {
        ClosePopup();
        return;
    }
    goldenBallInfo->SetActiveGoldenBall();
}

void ItemGoldenBallPopupController::ClosePopup() {
    // Several paths can ask to close, such as a failed push and the end of the phase. The first
    // one after a push reaches OnClickClose, and the rest return here.
    if (_closing) return;
    _closing = true;
    OnClickClose();
}

// ---- Joker ----

platform::NodePtr ItemJokerPopupController::CreateView() {
    platform::NodePtr root;
    Node& frame = PopupFrame(root, "ItemJokerPopup");
    AddImage(frame, "Panel", "Ui/Common/panel", 540, 960, 960, 820, PANEL);
    auto* info = frame.AddComponent<InGame_ItemJokerInfo>();
    Node& joker = Place(Child(frame, "ImageJoker"), 540, 680, 300, 300);
    AddImage(joker, "Glow", "Ui/Common/glow", 150, 150, 420, 420, Color::FromRgb(0xE040FB, 0.6f));
    AddImage(joker, "Picture", "Ui/Item/Item_Joker", 150, 150, 260, 260);
    info->imageJoker = &joker;
    info->textTitle =
        &AddText(frame, "Title", Helper::LocalizeHelper::FromUI("Play_Joker"), 540, 860, 700, 96, 80, GOLD);
    info->textHint =
        &AddText(frame, "Hint", Helper::LocalizeHelper::FromUI("Play_JokerHint"), 540, 936, 900, 54, 38);
    for (int k = 0; k < InGame_ItemJokerInfo::BALL_COUNT; ++k) {
        // Puts ball 0 at 340 and ball 1 at 740, evenly about the centre of 540.
        Node& slot = Place(Child(frame, "JokerBall_" + std::to_string(k)), 540 + (k == 0 ? -200.0f : 200.0f),
                           1090, 210, 210);
        // Siblings are drawn in the order they are added: the glow goes first to lie behind the
        // ball, and the reveal picture is added after view.Build to cover it.
        platform::Image& glow =
            AddImage(slot, "Glow", "Ui/Common/glow", 105, 105, 300, 300, InGame_ItemJokerBall::GLOW_COLOR);
        glow.raycastTarget = false;
        auto* ball = slot.AddComponent<InGame_ItemJokerBall>();
        ball->glow = &glow;
        ball->view.Build(slot, 210);
        platform::Image& reveal = AddImage(slot, "JokerAni", "Ui/Game/oops", 105, 105, 190, 190);
        reveal.raycastTarget = false;
        ball->jokerAni = &reveal.GetNode();
        ball->jokerAni->SetActive(false);
        info->_jokerBallList[static_cast<size_t>(k)] = ball;
        slot.SetActive(false);
    }
    info->itemTimeInfo = &TimerBar(frame, 1290);
    // Over everything while a decoy is revealed: the touches go nowhere.
    platform::Button& trans = AddButton(*root, "Btn_Trans", "", 0, 0, 0, 0, [] {});
    // Added to the root after the frame, so it lies above all the popup's content. Its empty
    // handler swallows the presses, and Stretch replaces the zero size given above.
    trans.GetNode().Transform().Stretch();
    trans.GetComponent<platform::Image>()->color = Color::clear();
    trans.GetNode().SetActive(false);
    auto* popup = root->AddComponent<ItemJokerPopupController>();
    popup->jokerInfo = info;
    popup->btnTrans = &trans.GetNode();
    // Runs after view.Build because Init attaches its click listener only on its first call; if
    // the button did not exist yet, later calls would not add it either.
    for (InGame_ItemJokerBall* ball : info->_jokerBallList) ball->Init(*info);
    return root;
}

void ItemJokerPopupController::RegisterTemplate() {
    platform::TemplateCatalog::Register(TEMPLATE_NAME, CreateView);
}

void ItemJokerPopupController::Awake() {
    PopupController::Awake();
    SetActiveBackKey(false);
}

void ItemJokerPopupController::OnPush(const VorbelGames::Navigation::ParametersPtr& parameters) {
    PopupController::OnPush(parameters);
    _closing = false;
    // An earlier showing may have ended with the cover up after a decoy, and left in place it
    // would block both balls.
    ShowBtnTrans(false);
    inGameUi = InGameUiOf(parameters);
    InGame_ItemInfo* itemInfo = ItemInfoOf(inGameUi);
    if (itemInfo == nullptr) {
        VorbelGames::Logging::Log::Error(LOG_CATEGORY, "Pushed without the game's items (\"ingame_ui\")");
        ClosePopup();
        return;
    }
    // Must come before SetActiveJoker, which uses the item link, and gives the panel the popup
    // that OnEnded closes.
    jokerInfo->Init(*this, *itemInfo);
    // The phase can be over by the time the popup arrives; closing here avoids asking the core for
    // an offer that no longer belongs to a running joker.
    if (!itemInfo->IsJokerUsing()) {
        ClosePopup();
        return;
    }
    jokerInfo->SetActiveJoker();
}

void ItemJokerPopupController::ShowBtnTrans(bool shown) {
    if (btnTrans != nullptr) btnTrans->SetActive(shown);
}

void ItemJokerPopupController::ClosePopup() {
    // Lets one close through per push, so a second request while the popup is leaving does not
    // call OnClickClose again.
    if (_closing) return;
    _closing = true;
    OnClickClose();
}
