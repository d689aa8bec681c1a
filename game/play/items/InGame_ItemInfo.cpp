// The gauge, the slots and the use of an item, as the core tells them.
#include "game/play/items/InGame_ItemInfo.h"

#include <algorithm>

#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/play/items/InGame_Item.h"
#include "game/play/items/InGame_ItemCannonTargetInfo.h"
#include "game/play/items/InGame_ItemTimeInfo.h"
#include "game/play/items/InGame_ItemView.h"
#include "game/rules/Game_Constant.h"
#include "game/services/feedback/AudioHelper.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using eItemType = Game_Enum::eItemType;
using Helper::AudioHelper;

InGame_ItemInfo::InGame_ItemInfo() = default;
InGame_ItemInfo::~InGame_ItemInfo() = default;

void InGame_ItemInfo::Init(InGame_Ui& inGameUi) {
    _inGameUi = &inGameUi;
    // Comes before the core is reset, because the slot count and the number of target points
    // passed to the core are read from the built parts.
    BuildViewIfNeeded(inGameUi);
    InGame_MatchCore& core = Core();
    core.ResetItems(static_cast<int32_t>(_parts.slots.size()));
    // Without a cannon overlay the core is told 0 points.
    core.SetCannonTargetCount(
        _parts.cannonTarget != nullptr ? static_cast<int32_t>(_parts.cannonTarget->targetPoints.size()) : 0);
    for (size_t k = 0; k < _parts.slots.size(); ++k) _parts.slots[k]->Init(*this, static_cast<int32_t>(k));
    // Has to precede ShowGauge below, which does nothing while the full marker is still shown.
    SetGaugeFull(false);
    // Bind gets the address of a timer inside the core's item state, not a copy, so the panel
    // depends on that timer staying in place.
    if (_parts.freeMarking.timeInfo != nullptr)
        _parts.freeMarking.timeInfo->Bind(&core.Items().freeMarkingTimer);
    if (_parts.cannon.timeInfo != nullptr) _parts.cannon.timeInfo->Bind(&core.Items().cannonTimer);
    for (const Panel* panel : {&_parts.freeMarking, &_parts.goldenBall, &_parts.cannon}) ClosePanel(*panel);
    // An effect from before this Init may still be running; its tweens are stopped first so that
    // none of them goes on changing the hidden node.
    if (_parts.gaugeFullEffect != nullptr) {
        InGame_ViewKit::KillTweens(*_parts.gaugeFullEffect);
        _parts.gaugeFullEffect->SetActive(false);
    }
    ShowGauge();
    if (_parts.gauge != nullptr) {
        InGame_ViewKit::KillTweens(*_parts.gauge);
        // The gauge pops in from a fifth of its size to full size within GAUGE_PUNCH_TIME (0.3 s).
        // The older tweens are stopped first, as two of them would both write the scale.
        _parts.gauge->Transform().localScale = {0.2f, 0.2f, 1};
        InGame_ViewKit::ScaleTo(*_parts.gauge, {1, 1, 1}, GAUGE_PUNCH_TIME)->SetEase(platform::Ease::OutBack);
    }
}

void InGame_ItemInfo::BuildViewIfNeeded(InGame_Ui& inGameUi) {
    // The parts are raw pointers into the view's nodes, so they are reused only for the same view
    // and while their root is alive. The address of the view alone would not show that its nodes
    // were destroyed. If Build returns no root, the weak pointer stays empty and the next Init
    // builds again.
    if (_builtFor == &inGameUi && _builtRoot.lock() && !_builtRoot.lock()->IsDestroyed()) return;
    _parts = InGame_ItemView::Build(inGameUi);
    _builtFor = &inGameUi;
    _builtRoot = _parts.root != nullptr ? _parts.root->shared_from_this() : platform::NodePtr();
}

// Dereferences the view unchecked, so Init must have run. Callers that may come earlier test
// _inGameUi themselves.
InGame_MatchCore& InGame_ItemInfo::Core() const {
    return _inGameUi->Core();
}

const InGame_Items& InGame_ItemInfo::State() const {
    return Core().Items();
}

// ---- Gauge ----

void InGame_ItemInfo::OnItemGauge() {
    ShowGauge();
}

void InGame_ItemInfo::OnItemGaugeFull(bool shown) {
    SetGaugeFull(shown);
}

void InGame_ItemInfo::OnItemGaugeFilled() {
    AudioHelper::Play(Helper::Fx::item_get);
    PlayGaugeFullEffect();
}

// The effect's look; its length is the core's (pouring waits for it).
void InGame_ItemInfo::PlayGaugeFullEffect() {
    if (_parts.gauge != nullptr) {
        platform::Node& gauge = *_parts.gauge;
        // The gauge may fill again while the last punch or the Init animation is running; the old
        // tween would pull against the scale set here.
        InGame_ViewKit::KillTweens(gauge);
        gauge.Transform().localScale = {1.15f, 1.15f, 1};
        InGame_ViewKit::ScaleTo(gauge, {1, 1, 1}, GAUGE_PUNCH_TIME)->SetEase(platform::Ease::OutBack);
    }
    platform::Node* effect = _parts.gaugeFullEffect;
    if (effect == nullptr) return;
    InGame_ViewKit::KillTweens(*effect);
    effect->SetActive(true);
    effect->Transform().localScale = {0.6f, 0.6f, 1};
    // The alpha is put back to 1 because the previous run faded it to 0. Growth takes the whole
    // 0.6 s, while the fade waits 0.3 s and uses the remaining 0.3 s.
    if (auto* group = effect->GetComponent<platform::CanvasGroup>()) {
        group->alpha = 1;
        InGame_ViewKit::FadeTo(*group, 0.0f, FULL_EFFECT_TIME * 0.5f)->SetDelay(FULL_EFFECT_TIME * 0.5f);
    }
    // The callback holds the node weakly: the node may be gone when the tween completes, and the
    // tween must not keep it alive.
    platform::WeakNode weak = effect->shared_from_this();
    InGame_ViewKit::ScaleTo(*effect, {1.3f, 1.3f, 1}, FULL_EFFECT_TIME)->OnComplete([weak] {
        if (auto n = weak.lock()) n->SetActive(false);
    });
}

// Full forces the fill to 1 whatever the gauge value is; otherwise the fill is the value's share
// of the maximum, so half the maximum gives 0.5. The casts matter, since an integer division would
// give 0 for every value from 0 up to just below the maximum.
void InGame_ItemInfo::SetGaugeFull(bool full) {
    if (_parts.gaugeFullObj != nullptr) _parts.gaugeFullObj->SetActive(full);
    if (_parts.gaugeFill != nullptr) {
        _parts.gaugeFill->fillAmount =
            full ? 1.0f
                 : static_cast<float>(GetGaugeValue()) / static_cast<float>(Game_Constant::MAX_ITEM_GAUGE);
    }
}

void InGame_ItemInfo::ShowGauge() {
    // While the full marker is shown the bar stays at 1, even if the core reports new values.
    // SetGaugeFull(false) draws the current value once the marker goes.
    if (_parts.gaugeFill == nullptr || IsGaugeFullShown()) return;
    _parts.gaugeFill->fillAmount =
        static_cast<float>(GetGaugeValue()) / static_cast<float>(Game_Constant::MAX_ITEM_GAUGE);
}

float InGame_ItemInfo::GetGaugeFill() const {
    return _parts.gaugeFill != nullptr ? _parts.gaugeFill->fillAmount : 0.0f;
}

bool InGame_ItemInfo::IsGaugeFullShown() const {
    return _parts.gaugeFullObj != nullptr && _parts.gaugeFullObj->activeSelf();
}

// ---- Slots ----

void InGame_ItemInfo::OnItemGranted(int32_t slot, eItemType itemType) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. A slot
    // the bar does not have is ignored.
    if (slot < 0 || slot >= static_cast<int32_t>(_parts.slots.size())) return;
    InGame_Item& item = *_parts.slots[static_cast<size_t>(slot)];
    item.SetItemType(itemType);
    item.SetActive(true);
}

void InGame_ItemInfo::OnItemUsed(int32_t slot, eItemType itemType) {
    if (itemType == eItemType::Item_AddTime) {
        AudioHelper::Play(Helper::Fx::time_add);
    } else if (itemType == eItemType::Item_LockBingoBallTime) {
        AudioHelper::Play(Helper::Fx::item_lock_bingoball_time);
    } else {
        AudioHelper::Play(Helper::Fx::item_use);
    }
    // The sound above plays for any slot index; only the particle needs a slot that exists.
    if (slot >= 0 && slot < static_cast<int32_t>(_parts.slots.size()))
        _parts.slots[static_cast<size_t>(slot)]->PlayParticle();
}

void InGame_ItemInfo::OnItemRemoved(int32_t slot) {
    if (slot >= 0 && slot < static_cast<int32_t>(_parts.slots.size()))
        _parts.slots[static_cast<size_t>(slot)]->SetActive(false);
}

void InGame_ItemInfo::OnItemDisabled(int32_t slot) {
    if (slot >= 0 && slot < static_cast<int32_t>(_parts.slots.size()))
        _parts.slots[static_cast<size_t>(slot)]->SetInteractable(false);
}

void InGame_ItemInfo::OnItemTapped(InGame_Item& slot) {
    // A tap before Init is dropped here, since Core() could not be reached.
    if (_inGameUi != nullptr) Core().TapItem(slot.GetSlotIndex());
}

void InGame_ItemInfo::UseItem(InGame_Item& slot) {
    Core().UseItem(slot.GetSlotIndex());
}

void InGame_ItemInfo::RemoveItem(InGame_Item& slot) {
    Core().RemoveItem(slot.GetSlotIndex());
    // Hides the slot directly, so this does not depend on the core reporting back through
    // OnItemRemoved.
    slot.SetActive(false);
}

void InGame_ItemInfo::AddItemGauge(int32_t addValue) {
    Core().AddItemGauge(addValue);
}

void InGame_ItemInfo::AddRandomItem() {
    Core().AddRandomItem();
}

void InGame_ItemInfo::AddItem(eItemType itemType) {
    Core().AddItem(itemType);
}

// ---- Wind ----

void InGame_ItemInfo::OnWind(bool on) {
    _inGameUi->bingoBallInfo->SetUsingItem(eItemType::Item_Wind, on);
}

void InGame_ItemInfo::OnWindCount(int32_t /*left*/) {
    _inGameUi->bingoBallInfo->SetTextWindCount();
}

// ---- Queries ----

bool InGame_ItemInfo::IsItemUsing() const {
    // Before Init no item counts as in use.
    return _inGameUi != nullptr && Core().isItemUsing;
}
// The null check lets the gauge be read before Init, when its value is 0.
int32_t InGame_ItemInfo::GetGaugeValue() const {
    return _inGameUi != nullptr ? State().gaugeValue : 0;
}
// From here to GetOpenNumbers the getters go to the core without a null check, so they may be
// called only after Init.
int32_t InGame_ItemInfo::GetAddGaugeValue() const {
    return State().addGaugeValue;
}
bool InGame_ItemInfo::IsFlowAdd() const {
    return State().isFlowAdd;
}
bool InGame_ItemInfo::IsFullAni() const {
    return State().isFullAni;
}
size_t InGame_ItemInfo::GetHaveItemCount() const {
    return State().held.size();
}
int32_t InGame_ItemInfo::GetFreeMarkingCount() const {
    return State().freeMarkingCount;
}
int32_t InGame_ItemInfo::GetGoldenBallCount() const {
    return State().goldenBallCount;
}
int32_t InGame_ItemInfo::GetMaxGoldenBallCount() const {
    return State().maxGoldenBallCount;
}
int32_t InGame_ItemInfo::GetCannonCount() const {
    return State().cannonCount;
}
// There is no separate aiming flag: a cannon count above zero means aiming. The fire button and
// marker queries rely on this.
bool InGame_ItemInfo::IsCannonAiming() const {
    return State().cannonCount > 0;
}
bool InGame_ItemInfo::IsWindUsing() const {
    return State().isWindUsing;
}
int32_t InGame_ItemInfo::GetWindUsingCount() const {
    return State().windUsingCount;
}
bool InGame_ItemInfo::IsJokerUsing() const {
    return State().isJokerUsing;
}
bool InGame_ItemInfo::IsBallBoosterUsing() const {
    return State().isBallBoosterUsing;
}
std::vector<int32_t> InGame_ItemInfo::GetOpenNumbers() const {
    return Core().GetOpenNumbers();
}

std::vector<platform::Node*> InGame_ItemInfo::GetSlotNodes() const {
    std::vector<platform::Node*> out;
    out.reserve(_parts.slots.size());  // the bots' view asks every frame
    for (InGame_Item* slot : _parts.slots) out.push_back(&slot->GetNode());
    return out;
}

void InGame_ItemInfo::GetSlotNodesInto(std::vector<platform::Node*>& out) const {
    // Clearing keeps the vector's capacity, so a caller that passes the same one again normally
    // causes no new allocation.
    out.clear();
    for (InGame_Item* slot : _parts.slots) out.push_back(&slot->GetNode());
}

void InGame_ItemInfo::GetSlotTypesInto(std::vector<eItemType>& out) const {
    if (_inGameUi == nullptr) {
        // Emptied rather than left alone, so that the caller does not read the types of an earlier
        // query as current ones.
        out.clear();
        return;
    }
    const std::vector<eItemType>& slots = State().slots;
    out.assign(slots.begin(), slots.end());
}

std::vector<eItemType> InGame_ItemInfo::GetSlotTypes() const {
    return _inGameUi != nullptr ? State().slots : std::vector<eItemType>{};
}
