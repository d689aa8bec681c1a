// The gauge, the grants and the use of an item.
#include "game/play/items/InGame_ItemInfo.h"

#include <algorithm>

#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_FeverInfo.h"
#include "game/play/InGame_Ui.h"
#include "game/play/InGame_ViewKit.h"
#include "game/play/items/InGame_Item.h"
#include "game/play/items/InGame_ItemTimeInfo.h"
#include "game/play/items/InGame_ItemView.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_Util.h"
#include "game/shell/feedback/AudioHelper.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using eItemType = Game_Enum::eItemType;
using Helper::AudioHelper;

InGame_ItemInfo::InGame_ItemInfo() = default;
InGame_ItemInfo::~InGame_ItemInfo() = default;

void InGame_ItemInfo::Init(InGame_Ui& inGameUi) {
    _inGameUi = &inGameUi;
    BuildViewIfNeeded(inGameUi);
    ResetState();
    for (size_t k = 0; k < _parts.slots.size(); ++k) _parts.slots[k]->Init(*this, static_cast<int32_t>(k));
    _haveItemList.clear();
    SetGaugeFull(false);
    for (const Panel* panel : {&_parts.freeMarking, &_parts.goldenBall, &_parts.cannon}) ClosePanel(*panel);
    if (_parts.gaugeFullEffect != nullptr) {
        InGame_ViewKit::KillTweens(*_parts.gaugeFullEffect);
        _parts.gaugeFullEffect->SetActive(false);
    }
    ShowGauge();
    if (_parts.gauge != nullptr) {
        InGame_ViewKit::KillTweens(*_parts.gauge);
        _parts.gauge->Transform().localScale = {0.2f, 0.2f, 1};
        InGame_ViewKit::ScaleTo(*_parts.gauge, {1, 1, 1}, GAUGE_PUNCH_TIME)->SetEase(platform::Ease::OutBack);
    }
}

void InGame_ItemInfo::BuildViewIfNeeded(InGame_Ui& inGameUi) {
    if (_builtFor == &inGameUi && _builtRoot.lock() && !_builtRoot.lock()->IsDestroyed()) return;
    _parts = InGame_ItemView::Build(inGameUi);
    _builtFor = &inGameUi;
    _builtRoot = _parts.root != nullptr ? _parts.root->shared_from_this() : platform::NodePtr();
}

void InGame_ItemInfo::ResetState() {
    _gaugeValue = 0;
    _addGaugeValue = 0;
    _isFlowAdd = false;
    _isFullAni = false;
    _itemFreeMarkingCount = 0;
    _maxItemFreeMarkingCount = 0;
    _itemGoldenBallCount = 0;
    _maxItemGoldenBallCount = 0;
    _itemCannonCount = 0;
    _maxItemCannonCount = 0;
    _isWindUsing = false;
    _windUsingCount = 0;
    _isBallBoosterUsing = false;
    _BoosterUsingCount = 0;
    _isJokerUsing = false;
    _isItemUsing = false;
}

// ---- Gauge ----

void InGame_ItemInfo::AddItemGauge(int32_t addValue) {
    if (_haveItemList.size() >= _parts.slots.size()) return;
    _addGaugeValue += addValue;
    _isFlowAdd = true;
}

void InGame_ItemInfo::FixedStep(float deltaTime) {
    CloseSelectionAfterGameEnd();
    if (_addGaugeValue <= 0 || _isFullAni || !_isFlowAdd) return;
    const auto step = static_cast<int32_t>(deltaTime * static_cast<float>(Game_Constant::MAX_ITEM_GAUGE));
    const int32_t pending = _addGaugeValue;
    _addGaugeValue -= step;
    if (_addGaugeValue < 0) {
        _gaugeValue += pending;
        _addGaugeValue = 0;
    } else {
        _gaugeValue += step;
    }
    if (_gaugeValue >= Game_Constant::MAX_ITEM_GAUGE) {
        AudioHelper::Play(Helper::Fx::item_get);
        AddRandomItem();
        PlayGaugeFullEffect();
        _isFullAni = true;
    } else if (_addGaugeValue <= 0) {
        _addGaugeValue = 0;
        _isFlowAdd = false;
    }
    ShowGauge();
}

void InGame_ItemInfo::PlayGaugeFullEffect() {
    if (_parts.gauge != nullptr) {
        platform::Node& gauge = *_parts.gauge;
        InGame_ViewKit::KillTweens(gauge);
        gauge.Transform().localScale = {1.15f, 1.15f, 1};
        InGame_ViewKit::ScaleTo(gauge, {1, 1, 1}, GAUGE_PUNCH_TIME)->SetEase(platform::Ease::OutBack);
    }
    std::weak_ptr<char> alive = _life;
    auto done = [this, alive] {
        if (alive.lock()) OnCompleteGaugeFullEffect();
    };
    platform::Node* effect = _parts.gaugeFullEffect;
    if (effect == nullptr) {
        _inGameUi->DelayGame(FULL_EFFECT_TIME, done);
        return;
    }
    InGame_ViewKit::KillTweens(*effect);
    effect->SetActive(true);
    effect->Transform().localScale = {0.6f, 0.6f, 1};
    if (auto* group = effect->GetComponent<platform::CanvasGroup>()) {
        group->alpha = 1;
        InGame_ViewKit::FadeTo(*group, 0.0f, FULL_EFFECT_TIME * 0.5f)->SetDelay(FULL_EFFECT_TIME * 0.5f);
    }
    platform::WeakNode weak = effect->shared_from_this();
    InGame_ViewKit::ScaleTo(*effect, {1.3f, 1.3f, 1}, FULL_EFFECT_TIME)->OnComplete([weak, done] {
        if (auto n = weak.lock()) n->SetActive(false);
        done();
    });
}

void InGame_ItemInfo::OnCompleteGaugeFullEffect() {
    _gaugeValue = 0;
    _isFullAni = false;
    ShowGauge();
    if (_haveItemList.size() >= _parts.slots.size()) {
        _addGaugeValue = 0;
        _isFlowAdd = false;
        SetGaugeFull(true);
    }
}

void InGame_ItemInfo::SetGaugeFull(bool full) {
    if (_parts.gaugeFullObj != nullptr) _parts.gaugeFullObj->SetActive(full);
    if (_parts.gaugeFill != nullptr) {
        _parts.gaugeFill->fillAmount =
            full ? 1.0f
                 : static_cast<float>(_gaugeValue.Get()) / static_cast<float>(Game_Constant::MAX_ITEM_GAUGE);
    }
}

void InGame_ItemInfo::ShowGauge() {
    if (_parts.gaugeFill == nullptr || IsGaugeFullShown()) return;
    _parts.gaugeFill->fillAmount =
        static_cast<float>(_gaugeValue.Get()) / static_cast<float>(Game_Constant::MAX_ITEM_GAUGE);
}

float InGame_ItemInfo::GetGaugeFill() const {
    return _parts.gaugeFill != nullptr ? _parts.gaugeFill->fillAmount : 0.0f;
}

bool InGame_ItemInfo::IsGaugeFullShown() const {
    return _parts.gaugeFullObj != nullptr && _parts.gaugeFullObj->activeSelf();
}

// ---- Grants ----

eItemType InGame_ItemInfo::ItemTypeForDraw(int32_t r) {
    if (r < 100) return eItemType::Item_FreeMarking;
    if (r < 200) return eItemType::Item_AddTime;
    if (r < 300) return eItemType::Item_Wind;
    if (r < 400) return eItemType::Item_GoldenBall;
    if (r < 500) return eItemType::Item_Cannon;
    if (r < 600) return eItemType::Item_Joker;
    return eItemType::Item_LockBingoBallTime;
}

void InGame_ItemInfo::AddRandomItem() {
    auto free = std::find_if(_parts.slots.begin(), _parts.slots.end(),
                             [](const InGame_Item* slot) { return slot->GetItemType() == eItemType::None; });
    if (free == _parts.slots.end()) return;
    GrantTo(**free, ItemTypeForDraw(TQ_Util::RandomRange(0, 700, Game_Enum::eRandomType::GET_ITEM)));
}

void InGame_ItemInfo::AddItem(eItemType itemType) {
    auto free = std::find_if(_parts.slots.begin(), _parts.slots.end(),
                             [](const InGame_Item* slot) { return slot->GetItemType() == eItemType::None; });
    if (free != _parts.slots.end()) GrantTo(**free, itemType);
}

void InGame_ItemInfo::GrantTo(InGame_Item& slot, eItemType itemType) {
    slot.SetItemType(itemType);
    _haveItemList.push_back(&slot);
    slot.SetActive(true);
    if (_haveItemList.size() >= _parts.slots.size()) SetGaugeFull(true);
    _inGameUi->NotifyItemGrant(slot.GetSlotIndex(), itemType);
}

void InGame_ItemInfo::RemoveItem(InGame_Item& slot) {
    slot.SetActive(false);
    std::erase(_haveItemList, &slot);
}

void InGame_ItemInfo::SetItemInteractableForAllMarked() {
    for (InGame_Item* slot : _haveItemList) slot->SetInteractable(false);
}

// ---- Use ----

void InGame_ItemInfo::OnItemTapped(InGame_Item& slot) {
    if (_inGameUi == nullptr || _inGameUi->GetStatus() != TQ::eInGameStatus::Play) return;
    // One selection at a time: the bar waits while a phase is open.
    if (_isItemUsing) return;
    if (_inGameUi->bingoCardInfo.CheckAllMarkedCardNumber()) {
        slot.SetInteractable(false);
        return;
    }
    UseItem(slot);
}

void InGame_ItemInfo::UseItem(InGame_Item& slot) {
    const eItemType itemType = slot.GetItemType();
    if (itemType == eItemType::None) return;
    if (itemType == eItemType::Item_AddTime) {
        AudioHelper::Play(Helper::Fx::time_add);
    } else if (itemType == eItemType::Item_LockBingoBallTime) {
        AudioHelper::Play(Helper::Fx::item_lock_bingoball_time);
    } else {
        AudioHelper::Play(Helper::Fx::item_use);
    }
    slot.PlayParticle();
    _inGameUi->NotifyItemUse(slot.GetSlotIndex(), itemType);
    ApplyItem(itemType);
    RemoveItem(slot);
    SetGaugeFull(false);
    _inGameUi->Core().AddFeverForUseItem();
}

void InGame_ItemInfo::ApplyItem(eItemType itemType) {
    switch (itemType) {
        case eItemType::Item_AddTime:
            _inGameUi->AddRemainTime(static_cast<float>(Game_Constant::ITEM_ADD_TIME));
            break;
        case eItemType::Item_FreeMarking:
            UseFreeMarking();
            break;
        case eItemType::Item_GoldenBall:
            UseGoldenBall();
            break;
        case eItemType::Item_BallBooster:
            _isBallBoosterUsing = true;
            ++_BoosterUsingCount;
            break;
        case eItemType::Item_Wind:
            UseWind();
            break;
        case eItemType::Item_Joker:
            UseJoker();
            break;
        case eItemType::Item_Cannon:
            UseCannon();
            break;
        case eItemType::Item_LockBingoBallTime:
            _inGameUi->bingoBallInfo->SetUsingItem(eItemType::Item_LockBingoBallTime, true);
            break;
        default:
            break;
    }
}

void InGame_ItemInfo::UseWind() {
    _windUsingCount += Game_Constant::ITEM_WIND_COUNT;
    _isWindUsing = true;
    _inGameUi->bingoBallInfo->SetUsingItem(eItemType::Item_Wind, true);
}

void InGame_ItemInfo::CloseItemWind() {
    _isWindUsing = false;
    _windUsingCount = 0;
    if (_inGameUi != nullptr) _inGameUi->bingoBallInfo->SetUsingItem(eItemType::Item_Wind, false);
}

// ---- Driver queries ----

std::vector<platform::Node*> InGame_ItemInfo::GetSlotNodes() const {
    std::vector<platform::Node*> out;
    out.reserve(_parts.slots.size());  // the bots' view asks every frame
    for (InGame_Item* slot : _parts.slots) out.push_back(&slot->GetNode());
    return out;
}

std::vector<eItemType> InGame_ItemInfo::GetSlotTypes() const {
    std::vector<eItemType> out;
    out.reserve(_parts.slots.size());  // the bots' view asks every frame
    for (InGame_Item* slot : _parts.slots) out.push_back(slot->GetItemType());
    return out;
}
