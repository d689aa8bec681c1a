/*
 * Shows the joker's balls and passes the player's pick to the core, which decides the outcome.
 * SetActiveJoker asks the core for an offer and puts its numbers on the balls; a press goes from
 * the ball's OnClick through SelectJokerBall to the core's PickJoker. The phase's state (numbers,
 * pick, closing flag, timer) lives in the core and is read back through _itemInfo, so the panel
 * keeps no copy of it. Init must run before SetActiveJoker, and the popup pointer it stores is
 * what lets OnEnded close the popup.
 */
#include "game/play/items/InGame_ItemJokerInfo.h"

#include "game/core/InGame_MatchCore.h"
#include "game/play/InGame_EffectPopups.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/play/items/InGame_ItemInfo.h"
#include "game/play/items/InGame_ItemTimeInfo.h"
#include "game/play/items/ItemJokerPopupController.h"
#include "game/services/feedback/AudioHelper.h"
#include "game/services/feedback/LocalizeHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Can be called again to change the panel: the listener is added on the first call alone, so one
// press never runs OnClick twice.
void InGame_ItemJokerBall::Init(InGame_ItemJokerInfo& info) {
    const bool linked = _info != nullptr;
    _info = &info;
    if (!linked && view.button != nullptr) view.button->onClick.AddListener([this] { OnClick(); });
}

void InGame_ItemJokerBall::SetBall(int32_t number) {
    view.ShowNumber(GetNode(), number);
    if (glow != nullptr) {
        // Puts back the colour and scale that ShowTrue may have changed on an earlier offer. The
        // tweens are killed before the scale is reset, because a pop still running would overwrite
        // it on its next step.
        glow->color = GLOW_COLOR;
        InGame_ViewKit::KillTweens(glow->GetNode());
        glow->GetNode().Transform().localScale = {1, 1, 1};
    }
    if (jokerAni != nullptr) {
        InGame_ViewKit::KillTweens(*jokerAni);
        jokerAni->SetActive(false);
    }
}

void InGame_ItemJokerBall::PlayReveal() {
    if (jokerAni == nullptr) return;
    jokerAni->SetActive(true);
    // Starts at a fifth of full size, so the 0.3 second tween has a distance to grow; OutBack
    // overshoots full size slightly before settling.
    jokerAni->Transform().localScale = {0.2f, 0.2f, 1};
    InGame_ViewKit::ScaleTo(*jokerAni, {1, 1, 1}, 0.3f)->SetEase(platform::Ease::OutBack);
}

bool InGame_ItemJokerBall::IsRevealShown() const {
    return jokerAni != nullptr && jokerAni->activeSelf();
}

void InGame_ItemJokerBall::ShowTrue() {
    if (glow == nullptr) return;
    glow->color = TRUE_GLOW_COLOR;
    InGame_EffectPopups::PlayPop(glow->GetNode());
}

bool InGame_ItemJokerBall::IsTrueShown() const {
    // The glow's colour is itself the record that the ball was shown as true, so SetBall clears
    // this answer just by restoring GLOW_COLOR.
    return glow != nullptr && glow->color == TRUE_GLOW_COLOR;
}

void InGame_ItemJokerBall::OnClick() {
    if (_info == nullptr || !view.IsPressable()) return;
    // Blocked before the number is passed on, so a second click on this ball stops at the check
    // above.
    view.SetPressable(false);
    _info->SelectJokerBall(view.GetNumber());
}

void InGame_ItemJokerInfo::Init(ItemJokerPopupController& popup, InGame_ItemInfo& itemInfo) {
    _popup = &popup;
    _itemInfo = &itemInfo;
    // The bar gets the address of the core's own timer, so it follows the countdown without being
    // told; the item state must outlive that binding.
    if (itemTimeInfo != nullptr) itemTimeInfo->Bind(&itemInfo.State().jokerTimer);
}

void InGame_ItemJokerInfo::SetActiveJoker() {
    if (imageJoker != nullptr) imageJoker->SetActive(true);
    ShowCaptions("Play_Joker", "Play_JokerHint", TITLE_COLOR);
    // Hides both balls first, so a ball that gets no number in this offer does not stay on screen
    // with an old one.
    for (InGame_ItemJokerBall* ball : _jokerBallList)
        if (ball != nullptr) ball->GetNode().SetActive(false);
    // The offer must come before GetBallNumbers, which reads the numbers from the core's state.
    // _itemInfo is used without a null check, so Init has to come first.
    _itemInfo->Core().OfferJoker();
    const std::vector<int32_t>& numbers = GetBallNumbers();
    // Stops at the shorter of the two lists: with one number offered, ball 0 is set and ball 1
    // stays hidden.
    for (size_t k = 0; k < numbers.size() && k < _jokerBallList.size(); ++k)
        if (_jokerBallList[k] != nullptr) _jokerBallList[k]->SetBall(numbers[k]);
}

void InGame_ItemJokerInfo::SelectJokerBall(int32_t number) {
    if (_itemInfo == nullptr) return;
    const InGame_Items& state = _itemInfo->State();
    // A pick of 0 or more means a ball was already chosen, and -1 means none. Late presses are
    // dropped here, so the core gets one pick per offer from this path.
    if (state.jokerClosing || state.jokerPick >= 0) return;
    // Both balls are blocked, not just the pressed one, before the core hears of the pick.
    for (InGame_ItemJokerBall* ball : _jokerBallList)
        if (ball != nullptr) ball->view.SetPressable(false);
    _itemInfo->Core().PickJoker(number);
}

void InGame_ItemJokerInfo::CloseJoker() {
    if (_itemInfo != nullptr) _itemInfo->Core().CloseJoker();
}

void InGame_ItemJokerInfo::SetClose() {
    if (_itemInfo != nullptr) _itemInfo->Core().SetJokerClose();
}

// Takes the picked number. As there are two balls and the picked one is the decoy, the other must
// be the true one: with 12 and 40 on show and 12 picked, 12 plays its reveal and 40 turns green.
void InGame_ItemJokerInfo::ShowDecoy(int32_t number) {
    Helper::AudioHelper::Play(Helper::Fx::marking_error);
    if (_popup != nullptr) _popup->ShowBtnTrans(true);
    if (imageJoker != nullptr) imageJoker->SetActive(false);
    for (InGame_ItemJokerBall* ball : _jokerBallList) {
        if (ball == nullptr) continue;
        if (ball->GetNumber() == number)
            ball->PlayReveal();
        else
            ball->ShowTrue();
    }
    ShowCaptions("Play_JokerMiss", "Play_JokerMissHint", MISS_COLOR);
    if (textTitle != nullptr) InGame_EffectPopups::PlayPop(textTitle->GetNode());
    if (InGame_Ui* ui = _itemInfo != nullptr ? _itemInfo->GetInGameUi() : nullptr) ui->PlayThemeShake();
}

void InGame_ItemJokerInfo::ShowCaptions(const char* title, const char* hint, platform::Color titleColor) {
    if (textTitle != nullptr) {
        textTitle->text = Helper::LocalizeHelper::FromUI(title);
        textTitle->color = titleColor;
    }
    if (textHint != nullptr) textHint->text = Helper::LocalizeHelper::FromUI(hint);
}

void InGame_ItemJokerInfo::OnEnded() {
    if (_popup != nullptr) _popup->ClosePopup();
}

bool InGame_ItemJokerInfo::IsFirstIndexCorrect() const {
    return _itemInfo != nullptr && _itemInfo->State().isFirstIndexCorrect;
}

int32_t InGame_ItemJokerInfo::GetSelectedNumber() const {
    return _itemInfo != nullptr ? _itemInfo->State().jokerPick : -1;
}

const std::vector<int32_t>& InGame_ItemJokerInfo::GetBallNumbers() const {
    // A static empty list gives the returned reference something lasting to point to when Init has
    // not run.
    static const std::vector<int32_t> none;
    return _itemInfo != nullptr ? _itemInfo->State().jokerNumbers : none;
}

std::vector<InGame_OfferedBall> InGame_ItemJokerInfo::GetOfferedBalls() const {
    std::vector<InGame_OfferedBall> out;
    if (_itemInfo == nullptr) return out;
    const InGame_Items& state = _itemInfo->State();
    // The same test as in SelectJokerBall, so no ball is listed once the panel would refuse its
    // press. The node pointers handed out still belong to the view.
    if (state.jokerClosing || state.jokerPick >= 0) return out;
    for (InGame_ItemJokerBall* ball : _jokerBallList)
        if (ball != nullptr && ball->GetNode().activeInHierarchy() && ball->view.IsPressable())
            out.push_back({ball->GetNumber(), &ball->view.button->GetNode()});
    return out;
}
