#pragma once
// The state of the item gauge and its power-ups: the slots and what they hold, the gauge and the
// points still to pour into it, the counts of the running items (free marks, golden-ball picks,
// cannon shots, wind calls), the selection timers and what the golden ball and the joker offer.
// InGame_MatchCore (InGame_MatchCoreItems.cpp) runs the rules on it; the views show it.
#include <cstdint>
#include <vector>

#include "game/rules/Game_Enum.h"

// The selection phase of an item in use, as a player sees it.
enum class InGame_ItemSelection { None, FreeMarking, GoldenBall, Joker, Cannon };

// A selection's countdown of MAX_ITEM_SELECT_TIME seconds on the fixed step.
struct InGame_SelectTimer {
    int32_t maxFlowSelectTime = 0;
    float flowSelectTime = 0;
    bool isFlowSelectTime = false;
};

struct InGame_Items {
    using eItemType = Game_Enum::eItemType;

    // The slots in the bar's order (None when empty), whether each can be tapped, and the held
    // slots in the order they were granted. No slots: no gauge, nothing granted.
    std::vector<eItemType> slots;
    std::vector<bool> interactable;
    std::vector<int32_t> held;

    int32_t gaugeValue = 0;
    int32_t addGaugeValue = 0;
    bool isFlowAdd = false;
    bool isFullAni = false;

    int32_t freeMarkingCount = 0, maxFreeMarkingCount = 0;
    int32_t goldenBallCount = 0, maxGoldenBallCount = 0;
    int32_t cannonCount = 0, maxCannonCount = 0;
    bool isWindUsing = false;
    int32_t windUsingCount = 0;
    bool isBallBoosterUsing = false;
    int32_t boosterUsingCount = 0;
    bool isJokerUsing = false;

    InGame_SelectTimer freeMarkingTimer, cannonTimer, goldenBallTimer, jokerTimer;

    // The golden ball's offer: open while it waits for picks.
    bool goldenBallOpen = false;
    std::vector<int32_t> goldenBallNumbers;
    std::vector<int32_t> goldenBallPicks;
    int32_t remainSelectCount = 0, maxSelectCount = 0;

    // The joker's offer: two balls, the true number first when isFirstIndexCorrect; closing while
    // a decoy is revealed or after the close.
    bool jokerClosing = true;
    std::vector<int32_t> jokerNumbers;
    int32_t jokerPick = -1;
    bool isFirstIndexCorrect = false;

    // The cannon: how many target points the view offers, and the path its marker takes.
    int32_t cannonTargetCount = 0;
    std::vector<int32_t> cannonPath;

    bool AllSlotsHeld() const { return held.size() >= slots.size(); }
};

// What the core tells the item bar, its panels and popups. As with the match's listener, the
// hooks only present; none changes the match.
class InGame_ItemListener {
public:
    virtual ~InGame_ItemListener() = default;

    // The gauge moved; it shows full (every slot held) or not; it filled (the full effect
    // starts; the core times it). A slot got an item, was used (before the item acts), emptied,
    // switched off. Wind on or off, and its calls left.
    virtual void OnItemGauge() {}
    // False for a listener that ignores OnItemGauge: the core may then pour the gauge in steps it
    // runs as quiet ones (QuietStep), telling nothing.
    virtual bool WatchesGauge() const { return true; }
    virtual void OnItemGaugeFull(bool /*shown*/) {}
    virtual void OnItemGaugeFilled() {}
    virtual void OnItemGranted(int32_t /*slot*/, Game_Enum::eItemType) {}
    virtual void OnItemUsed(int32_t /*slot*/, Game_Enum::eItemType) {}
    virtual void OnItemRemoved(int32_t /*slot*/) {}
    virtual void OnItemDisabled(int32_t /*slot*/) {}
    virtual void OnWind(bool /*on*/) {}
    virtual void OnWindCount(int32_t /*left*/) {}
    // A selection phase opened (a panel or a popup shows, play stands still), its count changed,
    // it closed (play runs again); the golden ball's and the joker's views close when they end.
    virtual void OnSelectionOpened(InGame_ItemSelection) {}
    virtual void OnSelectionCount(InGame_ItemSelection) {}
    virtual void OnSelectionClosed(InGame_ItemSelection) {}
    virtual void OnSelectionEnded(InGame_ItemSelection) {}
    virtual void OnGoldenBallsOffered() {}
    virtual void OnJokerOffered() {}
    // A decoy was picked: revealed until the joker closes.
    virtual void OnJokerDecoy(int32_t /*number*/) {}
    // A pick scored (golden ball, joker, cannon); `lucky`: a luck cell was among the hits.
    virtual void OnPickScored(bool /*lucky*/) {}
};
