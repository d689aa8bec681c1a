// What the items hold of the match, for the match's state digest (the order is docs/replay.md's).
#include "game/play/items/InGame_Item.h"
#include "game/play/items/InGame_ItemGoldenBallInfo.h"
#include "game/play/items/InGame_ItemInfo.h"
#include "game/play/items/InGame_ItemJokerInfo.h"
#include "game/play/items/InGame_ItemTimeInfo.h"
#include "game/play/items/ItemGoldenBallPopupController.h"
#include "game/play/items/ItemJokerPopupController.h"
#include "game/shell/navigation/NavigationHelper.h"
#include "platform/crypto/Sha256.h"

namespace {

// The flag goes in first, so a missing timer differs from one whose values are all zero: the
// missing one adds only false, the other adds true and three values.
void PutTimer(platform::Sha256& sha, const InGame_ItemTimeInfo* timer) {
    sha.PutBool(timer != nullptr);
    if (timer == nullptr) return;
    sha.PutI32(timer->maxFlowSelectTime);
    sha.PutFloat(timer->flowSelectTime);
    sha.PutBool(timer->isFlowSelectTime);
}

// The popup is looked up for each digest; if it or its info is not found, the null result becomes
// a single false in PutTimer.
const InGame_ItemTimeInfo* GoldenBallTimer() {
    using Helper::NavigationHelper;
    auto* popup = NavigationHelper::GetViewController<ItemGoldenBallPopupController>(
        Helper::Popup::ItemGoldenBallPopup);
    return popup != nullptr && popup->goldenBallInfo != nullptr ? popup->goldenBallInfo->itemTimeInfo
                                                                : nullptr;
}

const InGame_ItemTimeInfo* JokerTimer() {
    using Helper::NavigationHelper;
    auto* popup =
        NavigationHelper::GetViewController<ItemJokerPopupController>(Helper::Popup::ItemJokerPopup);
    return popup != nullptr && popup->jokerInfo != nullptr ? popup->jokerInfo->itemTimeInfo : nullptr;
}

}  // namespace

// The order of the calls is part of the result: moving, adding or dropping one changes the digest
// of an unchanged match.
void InGame_ItemInfo::PutState(platform::Sha256& sha) const {
    sha.PutI32(_gaugeValue);
    sha.PutI32(_addGaugeValue);
    sha.PutBool(_isFlowAdd);
    sha.PutBool(_isFullAni);
    for (int32_t value : {_itemFreeMarkingCount.Get(), _maxItemFreeMarkingCount.Get(),
                          _itemGoldenBallCount.Get(), _maxItemGoldenBallCount.Get(), _itemCannonCount.Get(),
                          _maxItemCannonCount.Get(), _windUsingCount.Get(), _BoosterUsingCount})
        sha.PutI32(value);
    sha.PutBool(_isWindUsing);
    sha.PutBool(_isBallBoosterUsing);
    sha.PutBool(_isJokerUsing);
    sha.PutBool(_isItemUsing);
    const auto slots = GetSlotTypes();
    // The length precedes the entries to keep neighbouring lists apart. Without it, slots 1, 2
    // with held 3 would feed the same numbers as slots 1 with held 2, 3.
    sha.PutU32(static_cast<uint32_t>(slots.size()));
    for (eItemType type : slots) sha.PutI32(static_cast<int32_t>(type));
    sha.PutU32(static_cast<uint32_t>(_haveItemList.size()));
    // A null entry is written as -1, which cannot be confused with slot 0.
    for (const InGame_Item* item : _haveItemList) sha.PutI32(item != nullptr ? item->GetSlotIndex() : -1);
    PutTimer(sha, _parts.freeMarking.timeInfo);
    PutTimer(sha, _parts.goldenBall.timeInfo);
    PutTimer(sha, _parts.cannon.timeInfo);
    // The popup timers come after the panel timers and are written even when absent, so five flags
    // are fed each time.
    PutTimer(sha, GoldenBallTimer());
    PutTimer(sha, JokerTimer());
}
