#pragma once
// The timed match as plain C++: the match data and the cards, the state machine with its timers,
// the play clock and its warning, the ball countdown (half the interval in fever) and the draw with
// its nudge towards card numbers, the fever gauge, the running score, the presses on cells and
// bingo buttons and the match events they make, and the ends of play with the delays to the result.
//
// Every delay is a timer on game time (the main loop's scheduler); work still due from an earlier
// game is dropped when the next game is set up. The core tells what happened to its presentation
// (InGame_MatchCoreListener) and to the match's observer (InGame_MatchObserver, the event log).
// It includes nothing of the node tree, drawing, tweens, sound or haptics.
//
// Its work is split by concern: InGame_MatchCore.cpp (set-up, state machine, ends of play),
// InGame_MatchCoreClock.cpp (play step, clock, ball countdown and draw, fever) and
// InGame_MatchCorePress.cpp (score, presses and their events).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/InGame_BallFeed.h"
#include "game/core/InGame_FeverGauge.h"
#include "game/core/InGame_Items.h"
#include "game/core/InGame_MatchObserver.h"
#include "game/rules/InGame_BingoCardInfo.h"
#include "game/rules/TQ_Score.h"
#include "game/rules/TQ_eInGameStatus.h"
#include "platform/core/Subscription.h"

namespace platform {
struct TrackPoint;
}

class InGame_BingoCardHost;
class InGame_MatchCoreListener;
class TQ_DataManager;

class InGame_MatchCore {
public:
    using eInGameStatus = TQ::eInGameStatus;

    // Timings that decide when play starts and ends, game seconds.
    static constexpr float SHOW_START_DELAY = 0.4f;
    static constexpr float SHOW_NUMBERS_TIME = 0.5f;
    static constexpr float LUCK_REVEAL_DELAY = 0.5f;
    static constexpr float LUCK_TIME = 3.0f;
    static constexpr float START_ANI_TIME = 1.0f;
    static constexpr float START_TO_PLAY_DELAY = 0.3f;
    static constexpr float ALL_BALLS_WAIT_TIME = 2.0f;
    static constexpr float CLEAR_TO_RESULT_TIME = 4.0f;
    static constexpr float TIME_OVER_TO_RESULT_TIME = 2.0f;

    void SetListener(InGame_MatchCoreListener* listener) { _listener = listener; }
    void SetItemListener(InGame_ItemListener* listener) { _itemListener = listener; }
    void SetObserver(InGame_MatchObserver* observer) { _observer = observer; }
    InGame_MatchObserver* GetObserver() const { return _observer; }
    // What the match host knows and the game does not: the seed and the parameters as given.
    void SetMatchContext(uint64_t seed, std::map<std::string, std::string> params);
    uint64_t GetMatchSeed() const { return _matchSeed; }
    const std::map<std::string, std::string>& GetMatchParams() const { return _matchParams; }

    // ---- Set-up, in this order (the order of the streams' draws) ----
    // A new game: the match data, nothing of an earlier game left (its timers are dropped).
    void BeginGame();
    // Reseeds the streams before any draw of this game.
    void SeedStreams();
    // The theme (one draw of the theme stream; the theme's detail follows on the same stream).
    int32_t DrawTheme();
    // The theme's detail, right after the theme (the theme's view asks for it when it shows).
    int32_t DrawThemeDetail();
    // The play counters and the luck cells.
    void CountPlayAndDrawLuck();
    // Clock full, nothing ended, no ball due.
    void ResetClock();
    void InitFever();
    // Reports the match to the observer (after the cards are dealt).
    void ReportMatch(int32_t themeDetail);
    // The opening starts after SHOW_START_DELAY: the tutorial on a first play, else the numbers.
    void ScheduleOpening();
    // The whole set-up without views, the cards hosted by `host`: the same draws in the same order
    // as the in-game controller's set-up.
    void SetUpAlone(InGame_BingoCardHost& host);

    // ---- Commands ----
    void SetStatus(eInGameStatus status);
    // The card in view (0 or 1); the other one moves out of view.
    void ShowCardInView(int32_t card);
    int32_t CardInView() const;
    void SetStateShowNumbers() { SetStatus(eInGameStatus::ShowNumbers); }
    void PressCell(int32_t cardIndex, int32_t cellIndex);
    void PressBingo(int32_t cardIndex);
    void SetGameClear();
    void GameOverFromPause();
    // The pause: only in Play and never during an item's selection. It holds the game's time (as
    // the pause popup does, at PAUSE_TIME_SCALE); Resume lets it run again; Quit ends the match from
    // the pause.
    static constexpr double PAUSE_TIME_SCALE = 0.00001;
    bool CanPause() const;
    bool Pause();
    void Resume();
    void Quit() { GameOverFromPause(); }
    void AddRemainTime(float seconds);
    // The last seconds' warning on or off (off also re-arms the 3, 2, 1 second alarms on the next on).
    void SetTimeWarning(bool on);
    void AddFeverForUseItem();
    void GenerateBingoNumber();

    // ---- The fixed step ----
    // The whole step of the match: the play step, the ball timers and the lock, then the items
    // (the gauge and the selection timers).
    void Step(float deltaTime);
    // The clock, the ball countdown and the fever gauge.
    void PlayStep(float deltaTime);
    // The ball timers and the lock (they stand while an item's selection runs).
    void FeedStep(float deltaTime);
    // A step that can only move the timers, run as Step runs it (the same arithmetic in the same
    // order) without the step's machinery. False, with nothing done, when something falls due in
    // it (a ball, fever, the clock's alarms and end, the item gauge's pouring, a selection's
    // timers) or a listener is told of every step: then Step runs it.
    bool QuietStep(float deltaTime);
    // Up to `count` steps, each run as QuietStep runs it, stopping before the first that is not
    // quiet or that would take the time left to `remainStop` or below; returns how many ran.
    int32_t QuietSteps(int32_t count, float deltaTime, float remainStop);

    // ---- The ball feed (InGame_MatchCoreFeed.cpp) ----
    // The speed bonus of a correct mark of `number`: its ball in the row pays once; (0, 0) when
    // the ball has left the row. The mark's gauge points go with it.
    SpeedBonus PaySpeedBonus(int32_t number);
    // Every ball timer flows or stands (a selection phase).
    void SetBallTimersFlow(bool flow);
    // The lock item on (adds to a running lock) or off.
    void SetBallLock(bool on);
    const InGame_BallFeed& Feed() const { return feed; }

    // ---- Items (InGame_MatchCoreItems.cpp) ----
    static constexpr float FULL_EFFECT_TIME = 0.6f;  // the gauge-full effect; pouring waits for it
    static constexpr int32_t CANNON_PATH_LENGTH = 10;
    static constexpr int32_t MAX_GOLDEN_BALL_COUNT = 4;
    static constexpr float JOKER_DECOY_REVEAL_TIME = 1.2f;
    using eItemType = Game_Enum::eItemType;
    // Every item state cleared, `slotCount` empty slots (the item bar's; 0: no items at all).
    void ResetItems(int32_t slotCount);
    // The cannon's target points that the view offers (the path is drawn over them).
    void SetCannonTargetCount(int32_t count) { items.cannonTargetCount = count; }
    // Gauge points of a correct mark (ignored while every slot holds an item).
    void AddItemGauge(int32_t addValue);
    void ItemStep(float deltaTime);
    void OnCompleteGaugeFullEffect();
    // The item of a draw r in [0, 700) of the GET_ITEM stream: seven types, 100 values each.
    static eItemType ItemTypeForDraw(int32_t r);
    void AddRandomItem();
    void AddItem(eItemType itemType);  // the developer panel's
    // A slot's tap: only in Play, never during a selection phase; with every cell of the cards in
    // play marked it only switches the slot off.
    void TapItem(int32_t slot);
    void UseItem(int32_t slot);
    // Empties the slot and takes it out of the held list.
    void RemoveItem(int32_t slot);
    void SetItemInteractableForAllMarked();
    // Spends one free mark or, if none is left, one cannon shot.
    void CheckUsingItem();
    // A correct mark of the newest ball spends a wind call and draws the next ball at once.
    void OnCorrectMark(int32_t number);
    void CloseItemWind();
    void CloseItemFreeMarking();
    void CloseItemCannon();
    void CloseItemGoldenBall();
    void CloseItemJoker();
    // Play stands still (false) or runs again (true) around a selection.
    void SetFlowPlayTimeAndBingoBallTime(bool isFlow);
    // The golden ball's offer once its view shows, a pick, and the closing step.
    void OfferGoldenBalls();
    void PickGoldenBall(int32_t number);
    void CloseGoldenBall();
    // The joker's offer once its view shows, a pick, the closing step and the close.
    void OfferJoker();
    void PickJoker(int32_t number);
    void CloseJoker();
    void SetJokerClose();
    // A cannon shot at the cell under the marker (none: between cells).
    void FireCannon(std::optional<std::pair<int32_t, int32_t>> cell);
    // Marks every cell of the cards in play holding one of `numbers` (marked or not) and adds the
    // pick score of the hits; returns the cells hit.
    int32_t HitNumbers(const std::vector<int32_t>& numbers, InGame_MarkKind kind);
    // The cannon's hit of an unmarked cell: star, mark and the score of one hit.
    void HitCell(int32_t card, int32_t listIndex);
    // The distinct numbers of the unmarked cells of the cards in play, in card then cell order.
    std::vector<int32_t> GetOpenNumbers();
    InGame_ItemSelection GetSelection() const;
    bool IsCannonAiming() const { return items.cannonCount > 0; }
    int32_t GetFreeMarkingCount() const { return items.freeMarkingCount; }
    const InGame_Items& Items() const { return items; }
    // A selection phase is under way: the clock, the ball countdown, the ball timers and the lock
    // stand still.
    void SetItemUsing(bool itemUsing) { isItemUsing = itemUsing; }

    // ---- What the cards report through their host ----
    void AddPlayScore(int32_t add);
    void SetPlayScore(int32_t score);
    void OnSpeedBonus(const SpeedBonus& speed);
    // A bingo call queued its points (lines claimed, or a cover-all animation started).
    void QueueBingoPoints(int32_t cardIndex) { _pendingBingoPoints.push_back(cardIndex); }
    void QueueBingoPoints(const InGame_BingoCard& card);
    // Item marks, grants and uses, for the observer.
    void NotifyItemMark(const InGame_MarkEvent& mark);
    void NotifyItemGrant(int32_t slot, Game_Enum::eItemType item);
    void NotifyItemUse(int32_t slot, Game_Enum::eItemType item);

    // Game-time delay of this game: dropped when the next game is set up.
    void DelayGame(float seconds, std::function<void()> work);
    // Game-time delay that only needs the core alive (the cards drop their own stale work).
    void Delay(float seconds, std::function<void()> work);
    // Work after an animation's length: counted as the animations count it, in the frame's
    // animation phase from this frame on, frame deltas summed until they reach `seconds` (to within
    // the animations' own tolerance). Dropped when the next game is set up. The work moves the
    // view version itself where it changes what a bot sees (a ball's growing in and leaving the
    // row do not: no bot reads the row).
    void AfterAnimation(double seconds, std::function<void()> work);
    // The caller runs AnimationFrame in each frame's animation phase instead of the core's own
    // callbacks on the loop's tween phase (a loop that runs no phases). Set before the game.
    void DriveAnimations(bool byCaller) { _drivenAnimations = byCaller; }
    // The frame's animation work: the start animation's count, then the lengths of AfterAnimation.
    // Inline: most frames have none.
    void AnimationFrame() {
        if (_startElapsed) StartAnimationStep();
        if (!_animations.empty()) AnimationStep();
    }
    // For a driver that jumps over frames: the first frame after `frame` (before `limit`) whose
    // animation phase ends an animation, frame g's delta being `track[g].delta` (`limit` when
    // none); and the counts of frames `from` + 1 … `to` added as their animation phases add them.
    long NextAnimationFrame(long frame, long limit, const platform::TrackPoint* track) const;
    void CountAnimationFrames(long from, long to, const platform::TrackPoint* track);

    // ---- Queries ----
    eInGameStatus GetStatus() const { return nowStatus; }
    InGame_EventTime EventTime() const;
    FinalScore ComputeFinalScore() const;
    const std::vector<int32_t>& GetDrawnBalls() const { return _drawnBalls; }
    const std::vector<int32_t>& GetStatusHistory() const { return _statusHistory; }
    const std::vector<int32_t>& GetLuck() const { return luckIndexList; }
    bool CanEndPlay() const;
    // Moves on whenever what a bot sees may have changed: a phase, a ball, a press, the card in
    // view, an item or a selection, and whenever a delay of the core runs. The play clock's
    // count-down, which every step moves, is not counted, nor the ball row's animations (no bot
    // reads the row). A bot that sees the same version sees the same board.
    uint64_t ViewVersion() const { return _viewVersion; }

    // ---- State ----
    TQ_DataManager* data = nullptr;
    InGame_BingoCardInfo cards;
    InGame_FeverGauge fever;
    InGame_BallFeed feed;
    InGame_Items items;
    bool isItemUsing = false;
    eInGameStatus nowStatus = eInGameStatus::Tutorial;
    bool isPlayTimeFlow = false;
    bool isTimeWarning = false;
    bool isRemain3sVib = false;
    bool isRemain2sVib = false;
    bool isRemain1sVib = false;
    bool isClear = false;
    bool gameOverFromPause = false;
    float nextBingoBallRemainTime = 0;
    std::vector<int32_t> luckIndexList;

private:
    // Status entries (InGame_MatchCore.cpp)
    void EnterTutorial();
    void EnterShowNumbers();
    void EnterLuck();
    void EnterStart();
    void CompleteStart();
    void StartAnimationStep();
    void EnterPlay();
    void EnterGameOver();
    void EnterResult();
    // Clock and draw (InGame_MatchCoreClock.cpp)
    // QuietSteps while a selection is under way (nothing pours): its timers alone move.
    int32_t QuietSelectionSteps(int32_t count, float deltaTime);
    void SetNextBingoBallTime();
    void AllGeneratedBingoBall();
    void CommitBall(int32_t number, bool replaced);
    void AddFever(float amount);
    // Feed (InGame_MatchCoreFeed.cpp)
    void FeedBall(int32_t number);
    void AnimationStep();
    // Items (InGame_MatchCoreItems.cpp)
    void PourGauge(float deltaTime);
    int32_t FreeSlot() const;
    void GrantTo(int32_t slot, eItemType itemType);
    void ApplyItem(eItemType itemType);
    void OpenSelection(InGame_ItemSelection selection);
    void CloseSelection(InGame_ItemSelection selection);
    void CloseSelectionAfterGameEnd();
    void DrawCannonPath();
    bool IsGameOn() const;
    void AddPickScore(int32_t hits, int32_t luckyHits, std::vector<InGame_MarkEvent> marks);
    // Presses (InGame_MatchCorePress.cpp)
    void EmitBingoIfPending();
    void ReportScoreAdd(int32_t add);
    void Changed() { ++_viewVersion; }

    InGame_MatchCoreListener* _listener = nullptr;
    InGame_ItemListener* _itemListener = nullptr;
    InGame_MatchObserver* _observer = nullptr;
    uint64_t _matchSeed = 0;
    uint64_t _viewVersion = 0;
    std::map<std::string, std::string> _matchParams;

    std::shared_ptr<uint64_t> _game = std::make_shared<uint64_t>(0);  // bumped by BeginGame
    std::vector<int32_t> _drawnBalls;
    std::vector<int32_t> _statusHistory;
    double _firstPlayTime = -1;  // game time of the first Play; < 0 before it
    platform::Subscription _startAnimation;
    std::optional<double> _startElapsed;  // the start animation's count while it runs
    bool _drivenAnimations = false;
    struct Animation {
        double elapsed = 0;
        double length = 0;
        std::function<void()> work;
        mutable long dueFrame = -1;  // NextAnimationFrame's answer for it, once found
    };
    mutable long _startDueFrame = -1;
    std::vector<Animation> _animations;
    platform::Subscription _animationPhase;

    // What a press under way collects for its match event.
    struct PressCapture {
        bool active = false;
        int32_t adds = 0;
        int32_t lastAdd = 0;
        SpeedBonus speed;
    };
    PressCapture _press;
    struct BingoPress {
        int32_t card = -1;
        size_t claimedBefore = 0;
        int32_t coverBefore = 0;
        bool emitted = false;
    };
    BingoPress _bingoPress;
    // Cards whose bingo call queued its points; the next AddPlayScore of the call reports them.
    std::vector<int32_t> _pendingBingoPoints;
};
