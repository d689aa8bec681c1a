// The item gauge, the grants, the use of an item and the selection phases (free marking, cannon,
// golden ball, joker) with their timers, picks and pick scores.
#include <algorithm>

#include "game/core/InGame_MatchCore.h"
#include "game/core/InGame_MatchCoreListener.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"

using eItemType = Game_Enum::eItemType;
using eRandomType = Game_Enum::eRandomType;

namespace {

// Turns gauge points into items and carries out their effects. AddItemGauge stores points,
// ItemStep pours them, and a full gauge grants a random item to the first free slot. TapItem
// checks a tap and UseItem applies the item: some act at once, others open a selection that stops
// the clock and the feed until it closes. Free marking and the cannon start their timers when
// used, the golden ball and the joker only when their numbers are offered. Each closing path ends
// in CloseSelection, which lets play go on if the game is still on.
void StartTimer(InGame_SelectTimer& timer) {
    timer.maxFlowSelectTime = Game_Constant::MAX_ITEM_SELECT_TIME;
    timer.flowSelectTime = static_cast<float>(timer.maxFlowSelectTime);
    timer.isFlowSelectTime = true;
}

// True when the timer ran out on this step (it keeps asking while it flows at 0).
bool StepTimer(InGame_SelectTimer& timer, float deltaTime) {
    if (!timer.isFlowSelectTime) return false;
    timer.flowSelectTime -= deltaTime;
    if (timer.flowSelectTime > 0) return false;
    // The flow flag stays on, so the caller's close method has to clear it; otherwise the end
    // would be reported on every later step.
    timer.flowSelectTime = 0;
    return true;
}

}  // namespace

void InGame_MatchCore::ResetItems(int32_t slotCount) {
    Changed();
    // The target count outlives the reset because DrawCannonPath draws its indexes from it.
    const int32_t targets = items.cannonTargetCount;
    items = {};
    items.cannonTargetCount = targets;
    // A negative count gives no slots.
    items.slots.assign(static_cast<size_t>(std::max(0, slotCount)), eItemType::None);
    items.interactable.assign(items.slots.size(), false);
    isItemUsing = false;
}

// ---- Gauge ----

void InGame_MatchCore::AddItemGauge(int32_t addValue) {
    // Points earned while every slot is held are dropped, not saved for later.
    if (items.AllSlotsHeld()) return;
    // Points only wait here; PourGauge moves them into the gauge step by step.
    items.addGaugeValue += addValue;
    items.isFlowAdd = true;
}

void InGame_MatchCore::ItemStep(float deltaTime) {
    // This runs before the timers so that a selection left over from the finished game has its
    // timer stopped and isn't closed a second time below.
    CloseSelectionAfterGameEnd();
    PourGauge(deltaTime);
    // The selection timers, in the order their panels open.
    if (StepTimer(items.freeMarkingTimer, deltaTime)) CloseItemFreeMarking();
    if (StepTimer(items.cannonTimer, deltaTime)) CloseItemCannon();
    if (StepTimer(items.goldenBallTimer, deltaTime)) CloseGoldenBall();
    if (StepTimer(items.jokerTimer, deltaTime)) CloseJoker();
}

void InGame_MatchCore::PourGauge(float deltaTime) {
    if (items.addGaugeValue <= 0 || items.isFullAni || !items.isFlowAdd) return;
    // QuietSteps repeats this arithmetic, cut-off fraction included, so a change here has to be
    // made there too.
    const auto step = static_cast<int32_t>(deltaTime * static_cast<float>(Game_Constant::MAX_ITEM_GAUGE));
    const int32_t pending = items.addGaugeValue;
    items.addGaugeValue -= step;
    // The last pour takes only what was pending: 5 pending with a step of 16 adds 5, not 16.
    if (items.addGaugeValue < 0) {
        items.gaugeValue += pending;
        items.addGaugeValue = 0;
    } else {
        items.gaugeValue += step;
    }
    // The gauge keeps its full value while the effect runs and is then set to 0, so any overshoot
    // is lost. Points still pending are kept and pour afterwards if a slot is free.
    if (items.gaugeValue >= Game_Constant::MAX_ITEM_GAUGE) {
        if (_itemListener != nullptr) _itemListener->OnItemGaugeFilled();
        AddRandomItem();
        items.isFullAni = true;
        // The gauge-full effect's length: pouring waits for it.
        AfterAnimation(FULL_EFFECT_TIME, [this] { OnCompleteGaugeFullEffect(); });
    } else if (items.addGaugeValue <= 0) {
        items.addGaugeValue = 0;
        items.isFlowAdd = false;
    }
    if (_itemListener != nullptr) _itemListener->OnItemGauge();
}

void InGame_MatchCore::OnCompleteGaugeFullEffect() {
    Changed();
    items.gaugeValue = 0;
    items.isFullAni = false;
    if (_itemListener != nullptr) _itemListener->OnItemGauge();
    // The grant took the last slot, so the points still waiting are dropped and pouring stops.
    if (items.AllSlotsHeld()) {
        items.addGaugeValue = 0;
        items.isFlowAdd = false;
        if (_itemListener != nullptr) _itemListener->OnItemGaugeFull(true);
    }
}

// ---- Grants ----

eItemType InGame_MatchCore::ItemTypeForDraw(int32_t r) {
    // Seven bands of 100 give each of these items the same chance in a draw from 0 to 699: 250
    // gives Item_Wind, 650 the ball time lock. Item_BallBooster is not among them.
    if (r < 100) return eItemType::Item_FreeMarking;
    if (r < 200) return eItemType::Item_AddTime;
    if (r < 300) return eItemType::Item_Wind;
    if (r < 400) return eItemType::Item_GoldenBall;
    if (r < 500) return eItemType::Item_Cannon;
    if (r < 600) return eItemType::Item_Joker;
    return eItemType::Item_LockBingoBallTime;
}

// Gives the lowest empty slot, or -1 when all are taken.
int32_t InGame_MatchCore::FreeSlot() const {
    const auto it = std::find(items.slots.begin(), items.slots.end(), eItemType::None);
    return it == items.slots.end() ? -1 : static_cast<int32_t>(it - items.slots.begin());
}

void InGame_MatchCore::AddRandomItem() {
    const int32_t slot = FreeSlot();
    // Leaving before the draw means a full bar uses up no GET_ITEM random number.
    if (slot < 0) return;
    GrantTo(slot, ItemTypeForDraw(TQ_Util::RandomRange(0, 700, eRandomType::GET_ITEM)));
}

void InGame_MatchCore::AddItem(eItemType itemType) {
    const int32_t slot = FreeSlot();
    if (slot >= 0) GrantTo(slot, itemType);
}

// The slot must be a valid, empty one, as FreeSlot gives it; it is not checked here. The held list
// keeps the order of the grants.
void InGame_MatchCore::GrantTo(int32_t slot, eItemType itemType) {
    Changed();
    items.slots[static_cast<size_t>(slot)] = itemType;
    items.interactable[static_cast<size_t>(slot)] = itemType != eItemType::None;
    items.held.push_back(slot);
    if (_itemListener != nullptr) _itemListener->OnItemGranted(slot, itemType);
    // The gauge is shown as full as soon as the last slot is taken, since AddItemGauge then drops
    // further points.
    if (items.AllSlotsHeld() && _itemListener != nullptr) _itemListener->OnItemGaugeFull(true);
    NotifyItemGrant(slot, itemType);
}

// Slot, tap flag and held list describe the same item and have to be cleared together. An entry
// left in the held list would have an empty slot treated as an item.
void InGame_MatchCore::RemoveItem(int32_t slot) {
    Changed();
    items.slots[static_cast<size_t>(slot)] = eItemType::None;
    items.interactable[static_cast<size_t>(slot)] = false;
    std::erase(items.held, slot);
}

// The items stay in their slots but can no longer be tapped; only a new grant sets a slot's flag
// again.
void InGame_MatchCore::SetItemInteractableForAllMarked() {
    Changed();
    for (int32_t slot : items.held) {
        items.interactable[static_cast<size_t>(slot)] = false;
        if (_itemListener != nullptr) _itemListener->OnItemDisabled(slot);
    }
}

// ---- Use ----

void InGame_MatchCore::TapItem(int32_t slot) {
    Changed();
    // The range test has to come first, because the next line uses the slot as an index.
    if (slot < 0 || slot >= static_cast<int32_t>(items.slots.size())) return;
    if (!items.interactable[static_cast<size_t>(slot)]) return;
    if (nowStatus != eInGameStatus::Play) return;
    // One selection at a time: the bar waits while a phase is open.
    if (isItemUsing) return;
    // With every number marked an item has nothing to do, so the tap disables it instead of
    // spending it. This also catches an item granted after SetItemInteractableForAllMarked ran.
    if (cards.CheckAllMarkedCardNumber()) {
        items.interactable[static_cast<size_t>(slot)] = false;
        if (_itemListener != nullptr) _itemListener->OnItemDisabled(slot);
        return;
    }
    UseItem(slot);
}

void InGame_MatchCore::UseItem(int32_t slot) {
    Changed();
    // The type is copied because the slot is emptied further down. The item stays in its slot
    // while its effect is applied, and the listener hears of the removal afterwards.
    const eItemType itemType = items.slots[static_cast<size_t>(slot)];
    if (itemType == eItemType::None) return;
    if (_itemListener != nullptr) _itemListener->OnItemUsed(slot, itemType);
    NotifyItemUse(slot, itemType);
    ApplyItem(itemType);
    RemoveItem(slot);
    if (_itemListener != nullptr) _itemListener->OnItemRemoved(slot);
    // A slot has just come free, so the gauge can take points again.
    if (_itemListener != nullptr) _itemListener->OnItemGaugeFull(false);
    AddFeverForUseItem();
}

void InGame_MatchCore::ApplyItem(eItemType itemType) {
    switch (itemType) {
        case eItemType::Item_AddTime:
            AddRemainTime(static_cast<float>(Game_Constant::ITEM_ADD_TIME));
            break;
        case eItemType::Item_FreeMarking:
            // The left side counts down with each mark; the maximum keeps the starting value.
            items.freeMarkingCount = items.maxFreeMarkingCount = Game_Constant::ITEM_FREEMARKING_COUNT;
            StartTimer(items.freeMarkingTimer);
            OpenSelection(InGame_ItemSelection::FreeMarking);
            break;
        case eItemType::Item_GoldenBall:
            // No timer starts yet: OfferGoldenBalls starts it along with the numbers.
            items.goldenBallCount = items.maxGoldenBallCount = Game_Constant::ITEM_GOLDENBALL_COUNT;
            OpenSelection(InGame_ItemSelection::GoldenBall);
            break;
        case eItemType::Item_BallBooster:
            items.isBallBoosterUsing = true;
            ++items.boosterUsingCount;
            break;
        case eItemType::Item_Wind:
            // Uses add up: a second wind with 1 mark left gives 1 plus the full count.
            items.windUsingCount += Game_Constant::ITEM_WIND_COUNT;
            items.isWindUsing = true;
            if (_itemListener != nullptr) _itemListener->OnWind(true);
            break;
        case eItemType::Item_Joker:
            // As with the golden ball, the timer waits for the offer, here in OfferJoker.
            items.isJokerUsing = true;
            OpenSelection(InGame_ItemSelection::Joker);
            break;
        case eItemType::Item_Cannon:
            items.cannonCount = items.maxCannonCount = Game_Constant::ITEM_CANNON_COUNT;
            StartTimer(items.cannonTimer);
            // The path is ready before the listener hears that the selection has opened.
            DrawCannonPath();
            OpenSelection(InGame_ItemSelection::Cannon);
            break;
        case eItemType::Item_LockBingoBallTime:
            // The lock opens no selection, so the clock runs on; FeedStep reports when it ends.
            SetBallLock(true);
            break;
        default:
            break;
    }
}

// The view opens the panel or pushes the popup; play stands still from now on.
void InGame_MatchCore::OpenSelection(InGame_ItemSelection selection) {
    if (_itemListener != nullptr) _itemListener->OnSelectionOpened(selection);
    SetFlowPlayTimeAndBingoBallTime(false);
}

void InGame_MatchCore::DrawCannonPath() {
    Changed();
    items.cannonPath.clear();
    // An index already in the path is drawn again, so the path holds no repeats. The loop
    // therefore needs at least CANNON_PATH_LENGTH targets to choose from.
    while (static_cast<int32_t>(items.cannonPath.size()) < CANNON_PATH_LENGTH) {
        const int32_t index =
            TQ_Util::RandomRange(0, items.cannonTargetCount, eRandomType::CANNON_TARGET_INDEX);
        if (std::find(items.cannonPath.begin(), items.cannonPath.end(), index) == items.cannonPath.end())
            items.cannonPath.push_back(index);
    }
}

// The wait after the last ball still counts as a running game, so a selection closed during it
// starts the clock again.
bool InGame_MatchCore::IsGameOn() const {
    return nowStatus == eInGameStatus::Play || nowStatus == eInGameStatus::AllGeneratedBingoBall_Wait;
}

void InGame_MatchCore::SetFlowPlayTimeAndBingoBallTime(bool isFlow) {
    Changed();
    // A selection that outlives the play (a cover-all that ends the game meanwhile) must not
    // start the clock again.
    const bool flow = isFlow && IsGameOn();
    isPlayTimeFlow = flow;
    feed.SetFlow(flow);
    // The request is tested here, not the result: stopping switches the bingo buttons off in any
    // state, while resuming switches them on only if the game is still on.
    if (!isFlow) {
        cards.SetActiveAllCardBingoButton(false);
    } else if (IsGameOn()) {
        cards.SetActiveAllCardBingoButton(true);
    }
    // Cleared even when the clock may not start again, because the selection itself is over.
    isItemUsing = !isFlow;
}

// ---- Spending and closing ----

void InGame_MatchCore::OnCorrectMark(int32_t number) {
    Changed();
    // Wind counts only marks of the newest ball; marking an older one costs nothing and draws
    // nothing.
    if (!items.isWindUsing || number != feed.NewestNumber()) return;
    items.windUsingCount -= 1;
    if (items.windUsingCount <= 0) {
        CloseItemWind();
    } else if (_itemListener != nullptr) {
        _itemListener->OnWindCount(items.windUsingCount);
    }
    // The next ball comes at once instead of waiting for the countdown, also for the mark that
    // used up the wind. CommitBall then restarts the countdown.
    GenerateBingoNumber();
}

void InGame_MatchCore::CloseItemWind() {
    Changed();
    items.isWindUsing = false;
    items.windUsingCount = 0;
    if (_itemListener != nullptr) _itemListener->OnWind(false);
}

void InGame_MatchCore::CheckUsingItem() {
    Changed();
    // One use is taken from the selection that is open. Golden ball picks are not counted here but
    // in PickGoldenBall.
    if (items.freeMarkingCount > 0) {
        --items.freeMarkingCount;
        if (_itemListener != nullptr) _itemListener->OnSelectionCount(InGame_ItemSelection::FreeMarking);
        if (items.freeMarkingCount <= 0) CloseItemFreeMarking();
    } else if (items.cannonCount > 0) {
        --items.cannonCount;
        if (_itemListener != nullptr) _itemListener->OnSelectionCount(InGame_ItemSelection::Cannon);
        if (items.cannonCount <= 0) CloseItemCannon();
    }
}

void InGame_MatchCore::CloseSelection(InGame_ItemSelection selection) {
    Changed();
    if (_itemListener != nullptr) _itemListener->OnSelectionClosed(selection);
    // This may switch the bingo buttons on, so their images are checked only afterwards.
    SetFlowPlayTimeAndBingoBallTime(true);
    cards.CheckAllCardBingoButtonImageObj();
}

void InGame_MatchCore::CloseItemFreeMarking() {
    // A count above 0 is what marks this selection as open for GetSelection and
    // CloseSelectionAfterGameEnd, so a close by timeout must clear it too.
    items.freeMarkingCount = 0;
    items.freeMarkingTimer.isFlowSelectTime = false;
    CloseSelection(InGame_ItemSelection::FreeMarking);
}

void InGame_MatchCore::CloseItemCannon() {
    items.cannonCount = 0;
    items.cannonTimer.isFlowSelectTime = false;
    CloseSelection(InGame_ItemSelection::Cannon);
}

void InGame_MatchCore::CloseItemGoldenBall() {
    // The timer is not touched here; CloseGoldenBall stops it before calling.
    items.goldenBallCount = 0;
    CloseSelection(InGame_ItemSelection::GoldenBall);
}

void InGame_MatchCore::CloseItemJoker() {
    items.isJokerUsing = false;
    CloseSelection(InGame_ItemSelection::Joker);
}

// A selection still open when play has ended is closed as if its time had run out.
void InGame_MatchCore::CloseSelectionAfterGameEnd() {
    if (!isItemUsing) return;
    if (nowStatus != eInGameStatus::GameOver && nowStatus != eInGameStatus::Result) return;
    if (items.freeMarkingCount > 0) CloseItemFreeMarking();
    if (items.cannonCount > 0) CloseItemCannon();
    if (items.goldenBallCount > 0) {
        CloseGoldenBall();
        // CloseGoldenBall does nothing if the numbers were never offered, so the count is still
        // above 0 and the selection is closed directly.
        if (items.goldenBallCount > 0) CloseItemGoldenBall();
    }
    if (items.isJokerUsing) {
        SetJokerClose();
    }
    isItemUsing = false;
}

// ---- Golden ball ----

void InGame_MatchCore::OfferGoldenBalls() {
    Changed();
    items.goldenBallOpen = true;
    StartTimer(items.goldenBallTimer);
    // Picks run down their own counter. goldenBallCount stays above 0 until the close, which keeps
    // the selection marked as open.
    items.remainSelectCount = items.goldenBallCount;
    items.maxSelectCount = items.maxGoldenBallCount;
    items.goldenBallNumbers.clear();
    items.goldenBallPicks.clear();
    const std::vector<int32_t> open = GetOpenNumbers();
    // With fewer open numbers than the offer holds, all of them are offered; drawing different
    // ones until it was full would never end.
    if (static_cast<int32_t>(open.size()) < MAX_GOLDEN_BALL_COUNT) {
        items.goldenBallNumbers = open;
    } else {
        while (static_cast<int32_t>(items.goldenBallNumbers.size()) < MAX_GOLDEN_BALL_COUNT) {
            const int32_t index = TQ_Util::RandomRange(0, static_cast<int32_t>(open.size()),
                                                       eRandomType::REMAIN_CARD_NUMBER_FOR_GOLDEN_BALL);
            const int32_t number = open[static_cast<size_t>(index)];
            if (std::find(items.goldenBallNumbers.begin(), items.goldenBallNumbers.end(), number) ==
                items.goldenBallNumbers.end())
                items.goldenBallNumbers.push_back(number);
        }
    }
    if (_itemListener != nullptr) _itemListener->OnGoldenBallsOffered();
    // Nothing left to offer: the phase has nothing to do.
    if (items.goldenBallNumbers.empty()) CloseGoldenBall();
}

void InGame_MatchCore::PickGoldenBall(int32_t number) {
    Changed();
    if (!items.goldenBallOpen) return;
    // A pick is only noted here. CloseGoldenBall marks and scores all picks together.
    items.goldenBallPicks.push_back(number);
    --items.remainSelectCount;
    if (items.remainSelectCount <= 0) {
        CloseGoldenBall();
    } else if (_itemListener != nullptr) {
        _itemListener->OnSelectionCount(InGame_ItemSelection::GoldenBall);
    }
}

void InGame_MatchCore::CloseGoldenBall() {
    Changed();
    if (!items.goldenBallOpen) return;
    // Cleared before the hits and the listener calls, so a second call made meanwhile returns at
    // the test above.
    items.goldenBallOpen = false;
    // Picks made before the time ran out still count, even if fewer than allowed.
    if (!items.goldenBallPicks.empty()) HitNumbers(items.goldenBallPicks, InGame_MarkKind::GoldenBall);
    items.goldenBallTimer.isFlowSelectTime = false;
    CloseItemGoldenBall();
    if (_itemListener != nullptr) _itemListener->OnSelectionEnded(InGame_ItemSelection::GoldenBall);
}

// ---- Joker ----

void InGame_MatchCore::OfferJoker() {
    Changed();
    // SetJokerClose leaves this flag on, so each offer has to clear it or PickJoker would refuse
    // every pick.
    items.jokerClosing = false;
    StartTimer(items.jokerTimer);
    // -1 stands for no pick yet; 0 and above count as a pick.
    items.jokerPick = -1;
    items.jokerNumbers.clear();
    const std::vector<int32_t> open = GetOpenNumbers();
    if (open.empty()) {
        // Every cell is marked: there is no true number to offer.
        SetJokerClose();
        return;
    }
    // An even draw puts the true number first: 42 gives truth then decoy, 17 gives decoy then
    // truth.
    items.isFirstIndexCorrect =
        TQ_Util::RandomRange(0, 100, eRandomType::RIGHT_WRONG_INDEX_FOR_JOKER) % 2 == 0;
    const int32_t truth = open[static_cast<size_t>(TQ_Util::RandomRange(
        0, static_cast<int32_t>(open.size()), eRandomType::REMAIN_CARD_NUMBER_FOR_JOKER))];
    int32_t decoy = -1;
    // Drawn again until the number is not an open one, so the decoy can't turn out to be a second
    // right answer.
    do {
        decoy = TQ_Util::RandomRange(0, Game_Constant::MAX_BINGO_BALL_NUMBER_COUNT,
                                     eRandomType::FIND_WRONG_NUMBER_FOR_JOKER);
    } while (std::find(open.begin(), open.end(), decoy) != open.end());
    items.jokerNumbers =
        items.isFirstIndexCorrect ? std::vector<int32_t>{truth, decoy} : std::vector<int32_t>{decoy, truth};
    if (_itemListener != nullptr) _itemListener->OnJokerOffered();
}

void InGame_MatchCore::PickJoker(int32_t number) {
    Changed();
    // Only the first pick counts, and none is taken once the joker is closing.
    if (items.jokerClosing || items.jokerPick >= 0) return;
    items.jokerPick = number;
    CloseJoker();
}

void InGame_MatchCore::CloseJoker() {
    Changed();
    if (items.jokerClosing) return;
    if (items.jokerPick < 0) {
        // The time ran out with nothing picked: the joker is spent and play goes on.
        SetJokerClose();
        return;
    }
    // Set before the hit and kept during the reveal, so neither a timer end nor another pick can
    // run the close twice.
    items.jokerClosing = true;
    // At least one cell found means the true number was picked.
    if (HitNumbers({items.jokerPick}, InGame_MarkKind::Joker) > 0) {
        items.jokerClosing = false;
        SetJokerClose();
        return;
    }
    // A decoy: it is revealed for a while, then the joker closes.
    items.jokerTimer.isFlowSelectTime = false;
    if (_itemListener != nullptr) _itemListener->OnJokerDecoy(items.jokerPick);
    // The selection stays open during the reveal, so the clock stands still until SetJokerClose
    // runs.
    DelayGame(JOKER_DECOY_REVEAL_TIME, [this] {
        items.jokerClosing = false;
        SetJokerClose();
    });
}

void InGame_MatchCore::SetJokerClose() {
    Changed();
    // This stays on until the next OfferJoker, so a late pick or timer end is ignored.
    items.jokerClosing = true;
    items.jokerTimer.isFlowSelectTime = false;
    // The test keeps a repeated call from closing the selection again and restarting the clock.
    if (items.isJokerUsing) CloseItemJoker();
    if (_itemListener != nullptr) _itemListener->OnSelectionEnded(InGame_ItemSelection::Joker);
}

// ---- Cannon ----

void InGame_MatchCore::FireCannon(std::optional<std::pair<int32_t, int32_t>> cell) {
    Changed();
    // Shots after the last one, or with no cannon in use, do nothing.
    if (items.cannonCount <= 0) return;
    // No cell, or one on a card that isn't active, is a miss.
    if (cell && cards.IsActiveCard(cell->first)) HitCell(cell->first, cell->second);
    // The shot is spent whether or not it hit; the last one closes the cannon.
    CheckUsingItem();
}

// ---- Picks ----

std::vector<int32_t> InGame_MatchCore::GetOpenNumbers() {
    return cards.GetMarkableNumberList();
}

int32_t InGame_MatchCore::HitNumbers(const std::vector<int32_t>& numbers, InGame_MarkKind kind) {
    Changed();
    std::vector<InGame_MarkEvent> marks;
    int32_t hits = 0;
    int32_t luckyHits = 0;
    // A number can sit on several active cards, and each of those cells gets its own event.
    for (int32_t number : numbers) {
        for (int32_t c = 0; c < InGame_BingoCardInfo::CARD_COUNT; ++c) {
            if (!cards.IsActiveCard(c)) continue;
            const InGame_BingoCardNumber* cell = cards.bingoCards[static_cast<size_t>(c)].FindCell(number);
            if (cell == nullptr) continue;
            InGame_MarkEvent mark;
            mark.card = c;
            mark.cell = cell->GetListIndex();
            mark.number = number;
            mark.kind = kind;
            mark.luck = cell->IsLuck();
            // The event is filled in before CheckGoldenBallCardNumber runs, so it holds the cell's
            // state from before this hit.
            mark.markedBefore = cell->CheckMarked();
            marks.push_back(mark);
        }
        const auto [found, lucky] = cards.CheckGoldenBallCardNumber(number);
        hits += found;
        luckyHits += lucky;
    }
    // The score is worked out once for the whole pick, not number by number.
    AddPickScore(hits, luckyHits, std::move(marks));
    return hits;
}

void InGame_MatchCore::HitCell(int32_t card, int32_t listIndex) {
    Changed();
    InGame_BingoCardNumber& cell = cards.bingoCards[static_cast<size_t>(card)].GetCell(listIndex);
    // A marked cell scores nothing, though FireCannon still spends the shot.
    if (cell.CheckMarked()) return;
    InGame_MarkEvent mark;
    mark.card = card;
    mark.cell = listIndex;
    // The number has to be read now, because SetNumber(-1) overwrites it just below.
    mark.number = cell.GetNumber();
    mark.kind = InGame_MarkKind::Cannon;
    mark.luck = cell.IsLuck();
    cell.SetNumber(-1);
    cell.SetMarked();
    AddPickScore(1, cell.IsLuck() ? 1 : 0, {mark});
}

void InGame_MatchCore::AddPickScore(int32_t hits, int32_t luckyHits, std::vector<InGame_MarkEvent> marks) {
    // A pick that hit nothing scores nothing and sends no events.
    if (hits <= 0) return;
    const PickPoints points = TQ_Score::ComputePickPoints(hits, luckyHits);
    data->AddTotalLuckScore(points.luck);
    AddPlayScore(points.score);
    if (_itemListener != nullptr) _itemListener->OnPickScored(luckyHits > 0);
    // One event per cell with that cell's share; the running score after the whole pick.
    for (InGame_MarkEvent& mark : marks) {
        mark.points = TQ_Score::ComputePickPoints(1, mark.luck ? 1 : 0).score;
        // The total was already raised above, so for a pick of two cells both events carry the
        // same score, the one after both hits.
        mark.score = data->playScore;
        NotifyItemMark(mark);
    }
    // Tested after every pick that scored, as it may have marked the last open cell.
    if (cards.CheckAllMarkedCardNumber()) SetItemInteractableForAllMarked();
}

InGame_ItemSelection InGame_MatchCore::GetSelection() const {
    // The selection is read from the counts and the joker flag, not stored. The close methods
    // clear these, and with nothing left the answer is None.
    if (items.freeMarkingCount > 0) return InGame_ItemSelection::FreeMarking;
    if (items.cannonCount > 0) return InGame_ItemSelection::Cannon;
    if (items.goldenBallCount > 0) return InGame_ItemSelection::GoldenBall;
    if (items.isJokerUsing) return InGame_ItemSelection::Joker;
    return InGame_ItemSelection::None;
}
