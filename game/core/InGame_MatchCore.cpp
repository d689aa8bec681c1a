// The set-up of a game, the state machine with its timers, and the ends of play.
#include "game/core/InGame_MatchCore.h"

#include <limits>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/core/InGame_MatchCoreListener.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"
#include "game/storage/TQ_PlayCounters.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Time.h"

// Both values go to the observer in ReportMatch. BeginGame does not clear them, so they carry over
// into the next game unless set again.
void InGame_MatchCore::SetMatchContext(uint64_t seed, std::map<std::string, std::string> params) {
    _matchSeed = seed;
    _matchParams = std::move(params);
}

void InGame_MatchCore::BeginGame() {
    data = &TQ_DataManager::Instance();
    // Raising the shared counter is what drops old DelayGame work: a callback made in game 4
    // compares its 4 with the counter, finds 5 and returns.
    ++*_game;
    Changed();
    _drawnBalls.clear();
    _statusHistory.clear();
    _firstPlayTime = -1;
    _pendingBingoPoints.clear();
    _animations.clear();
    _animationPhase.Dispose();  // the next game may run on another loop
    // With the count gone, AnimationFrame no longer steps an earlier game's start animation; the
    // callback on the loop ends itself by comparing game numbers.
    _startElapsed.reset();
    feed.Reset();
    ResetItems(static_cast<int32_t>(items.slots.size()));
    _press = {};
    _bingoPress = {};
}

void InGame_MatchCore::SeedStreams() {
    data->InitInstanceData();
}

int32_t InGame_MatchCore::DrawTheme() {
    const int32_t index =
        TQ_Util::RandomRange(0, Game_Constant::MAX_THEME_TYPE, Game_Enum::eRandomType::THEME_TYPE);
    data->inGameBgType = index;
    return index;
}

int32_t InGame_MatchCore::DrawThemeDetail() {
    return TQ_Util::RandomRange(0, Game_Constant::MAX_THEME_TYPE_DETAIL, Game_Enum::eRandomType::THEME_TYPE);
}

void InGame_MatchCore::CountPlayAndDrawLuck() {
    TQ_PlayCounters::RaisePlayCounters();
    InGame_BingoCardInfo::SetLuck(luckIndexList);
}

void InGame_MatchCore::ResetClock() {
    isClear = false;
    gameOverFromPause = false;
    isPlayTimeFlow = false;
    nextBingoBallRemainTime = 0;
    data->remainTime = data->PLAY_TIME.Get();
    if (_listener != nullptr) _listener->OnRemainTimeChanged(data->remainTime.Get());
}

void InGame_MatchCore::InitFever() {
    fever.Init(data->playCardType);
    if (_listener != nullptr) _listener->OnFever(false);
}

void InGame_MatchCore::ReportMatch(int32_t themeDetail) {
    if (_observer == nullptr) return;
    InGame_MatchInfo info;
    info.seed = _matchSeed;
    info.params = _matchParams;
    info.cards = static_cast<int32_t>(data->playCardType);
    info.playTime = data->PLAY_TIME.Get();
    info.bingoBallTime = data->BINGO_BALL_TIME.Get();
    info.luck = luckIndexList;
    info.theme = data->inGameBgType;
    info.detail = themeDetail;
    _observer->OnMatch(EventTime(), info);
}

void InGame_MatchCore::ScheduleOpening() {
    // The tutorial check is made when the delay runs out, not now. Without a tutorial, Play begins
    // about 5.2 game seconds from here: 0.4 to the numbers, 0.5 to the luck cells, 3.0 there, 1.0
    // for the start animation and 0.3 after it.
    DelayGame(SHOW_START_DELAY, [this] {
        SetStatus(TQ_PlayCounters::IsFirstTutorial() ? eInGameStatus::Tutorial : eInGameStatus::ShowNumbers);
    });
}

// BeginGame comes first because it sets data, which later steps use. The streams are seeded before
// the theme is drawn, the luck cells are drawn before the cards take them, and ReportMatch follows
// the draws it reports.
void InGame_MatchCore::SetUpAlone(InGame_BingoCardHost& host) {
    BeginGame();
    SetTimeWarning(false);
    SeedStreams();
    SetPlayScore(0);
    DrawTheme();
    const int32_t detail = DrawThemeDetail();
    CountPlayAndDrawLuck();
    ResetClock();
    cards.Init(host, luckIndexList);
    ShowCardInView(0);
    InitFever();
    ReportMatch(detail);
    ScheduleOpening();
}

void InGame_MatchCore::SetStatus(eInGameStatus status) {
    Changed();
    // A second end of play (the clear request after a time over, say) changes nothing.
    if (status == eInGameStatus::GameOver && !CanEndPlay()) return;
    // Stored before the Enter functions run, because they may call SetStatus again inside this
    // call: EnterTutorial without a view moves straight on to ShowNumbers, and a quit moves from
    // GameOver to Result.
    nowStatus = status;
    _statusHistory.push_back(static_cast<int32_t>(status));
    if (_listener != nullptr) _listener->OnStatusSet(status);
    // Set before OnState, so the observer's event for the first Play already carries a sincePlay
    // of 0 instead of NaN.
    if (status == eInGameStatus::Play && _firstPlayTime < 0) _firstPlayTime = EventTime().gameTime;
    if (_observer != nullptr) _observer->OnState(EventTime(), status);
    switch (status) {
        case eInGameStatus::Tutorial:
            EnterTutorial();
            break;
        case eInGameStatus::ShowNumbers:
            EnterShowNumbers();
            break;
        case eInGameStatus::Luck:
            EnterLuck();
            break;
        case eInGameStatus::Start:
            EnterStart();
            break;
        case eInGameStatus::Play:
            EnterPlay();
            break;
        case eInGameStatus::AllGeneratedBingoBall_Wait:
            break;
        case eInGameStatus::GameOver:
            EnterGameOver();
            break;
        case eInGameStatus::Result:
            EnterResult();
            break;
    }
}

void InGame_MatchCore::EnterTutorial() {
    // Once the listener has opened a view nothing is scheduled here; the game stays in Tutorial
    // until the status is set from elsewhere.
    if (_listener != nullptr && _listener->OpenTutorial()) return;
    // Without a view to show it, the tutorial cannot hold the game: go on to the numbers.
    VorbelGames::Logging::Log::Warning("InGame_Ui", "No tutorial view to open; showing the numbers");
    SetStateShowNumbers();
}

void InGame_MatchCore::EnterShowNumbers() {
    if (_listener != nullptr) _listener->OnShowNumbers();
    cards.ShowCardNumbers();
    DelayGame(SHOW_NUMBERS_TIME, [this] { SetStatus(eInGameStatus::Luck); });
}

void InGame_MatchCore::EnterLuck() {
    if (_listener != nullptr) _listener->OnLuck();
    // Both delays count from this entry, so the reveal comes after 0.5 seconds and the phase ends
    // at 3.0, not at 3.5.
    DelayGame(LUCK_REVEAL_DELAY, [this] {
        if (_listener != nullptr) _listener->OnLuckReveal();
        cards.ShowLuck();
    });
    DelayGame(LUCK_TIME, [this] {
        if (_listener != nullptr) _listener->OnLuckEnd();
        SetStatus(eInGameStatus::Start);
    });
}

// Play waits for the start animation, so its length is the core's: counted as an animation counts
// it, in the frame's animation phase from this frame on, frame deltas summed until they reach
// START_ANI_TIME (to within the animations' own tolerance). With or without a view to show it, play
// starts on the same frame.
void InGame_MatchCore::EnterStart() {
    if (_listener != nullptr) _listener->OnStart();
    _startElapsed = 0.0;
    _startDueFrame = -1;
    // A driving caller counts the animation through AnimationFrame, which looks at _startElapsed;
    // a callback on the loop as well would add each frame's delta twice.
    if (_drivenAnimations) return;
    _startAnimation = platform::MainLoop::Current().Add(platform::FramePhase::Tween, [this, game = *_game] {
        if (*_game != game) {
            _startAnimation.Dispose();
            return;
        }
        StartAnimationStep();
    });
}

void InGame_MatchCore::StartAnimationStep() {
    // Sixty deltas of 1/60 may add up to a hair under 1. The tolerance ends the animation on that
    // frame instead of one frame later.
    constexpr double ANIMATION_TIME_EPSILON = 1e-7;
    *_startElapsed += platform::Time::State().deltaTime;
    if (*_startElapsed < START_ANI_TIME - ANIMATION_TIME_EPSILON) return;
    _startElapsed.reset();
    _startAnimation.Dispose();
    if (_listener != nullptr) _listener->OnStartEnded();
    CompleteStart();
}

void InGame_MatchCore::CompleteStart() {
    Changed();
    DelayGame(START_TO_PLAY_DELAY, [this] { SetStatus(eInGameStatus::Play); });
}

void InGame_MatchCore::EnterPlay() {
    isPlayTimeFlow = true;
    GenerateBingoNumber();
}

// A refused end request (outside Play and the all-balls wait) leaves the end flags as they were, so
// that a later end of another kind is not taken for this one.
bool InGame_MatchCore::CanEndPlay() const {
    return nowStatus == eInGameStatus::Play || nowStatus == eInGameStatus::AllGeneratedBingoBall_Wait;
}

void InGame_MatchCore::SetGameClear() {
    if (!CanEndPlay()) return;
    // Set before SetStatus, since EnterGameOver runs inside that call and chooses the ending by
    // this flag.
    isClear = true;
    SetStatus(eInGameStatus::GameOver);
}

void InGame_MatchCore::GameOverFromPause() {
    if (!CanEndPlay()) return;
    isClear = false;
    gameOverFromPause = true;
    SetStatus(eInGameStatus::GameOver);
}

bool InGame_MatchCore::CanPause() const {
    return nowStatus == eInGameStatus::Play && !isItemUsing;
}

bool InGame_MatchCore::Pause() {
    Changed();
    if (!CanPause()) return false;
    // Game time is slowed almost to a stop, not to zero: one real second counts as 0.00001 game
    // seconds, so delays on game time barely advance.
    platform::Time::SetTimeScale(PAUSE_TIME_SCALE);
    return true;
}

void InGame_MatchCore::Resume() {
    Changed();
    platform::Time::SetTimeScale(1);
}

void InGame_MatchCore::EnterGameOver() {
    if (_listener != nullptr) _listener->OnPlayEnding();
    feed.SetFlow(false);
    SetBallLock(false);
    isPlayTimeFlow = false;
    SetTimeWarning(false);
    if (_observer != nullptr) {
        // Time over has no flag of its own: it is the case left when neither a quit nor a clear
        // was noted. ResetClock therefore has to lower both flags before each game.
        const InGame_EndReason reason = gameOverFromPause ? InGame_EndReason::Quit
                                        : isClear         ? InGame_EndReason::Cleared
                                                          : InGame_EndReason::TimeOver;
        _observer->OnEnd(EventTime(), reason, data->remainTime.Get());
    }
    if (gameOverFromPause) {
        if (_listener != nullptr) _listener->OnQuit();
        // A quit reaches the result within this call. GameOverFromPause does not restore the time
        // scale, so at the pause's scale a delay of 2 game seconds would last 200000 real ones.
        SetStatus(eInGameStatus::Result);
    } else if (isClear) {
        DelayGame(CLEAR_TO_RESULT_TIME, [this] { SetStatus(eInGameStatus::Result); });
    } else {
        if (_listener != nullptr) _listener->OnTimeOver();
        DelayGame(TIME_OVER_TO_RESULT_TIME, [this] { SetStatus(eInGameStatus::Result); });
    }
}

void InGame_MatchCore::EnterResult() {
    if (_listener != nullptr) _listener->OnResultShowing();
    if (_observer != nullptr) _observer->OnResult(EventTime(), ComputeFinalScore());
    if (_listener != nullptr) _listener->OnResultShown();
}

InGame_EventTime InGame_MatchCore::EventTime() const {
    InGame_EventTime when;
    // Inside a fixed step its own time, so that events of the play step fall on the step grid.
    const platform::TimeState& state = platform::Time::State();
    when.gameTime = state.inFixedStep ? state.fixedTime : state.time;
    // NaN marks an event before the first Play; a 0 would read as the very moment play began.
    when.sincePlay =
        _firstPlayTime >= 0 ? when.gameTime - _firstPlayTime : std::numeric_limits<double>::quiet_NaN();
    return when;
}

FinalScore InGame_MatchCore::ComputeFinalScore() const {
    return TQ_Score::ComputeFinalScore(*data, cards.GetAllCardMarkingCount());
}

void InGame_MatchCore::DelayGame(float seconds, std::function<void()> work) {
    platform::Scheduler& scheduler = platform::MainLoop::Current().GetScheduler();
    // The weak pointer does not keep the counter alive, so a failed lock means the core is gone,
    // and that is checked before anything reached through `this` is touched. The copied number
    // then tells whether the same game is still on. Changed runs before the work, so the view
    // version moves even if the work alters nothing.
    auto run = [this, game = std::weak_ptr<uint64_t>(_game), current = *_game, work = std::move(work)] {
        const std::shared_ptr<uint64_t> alive = game.lock();
        if (!alive || *alive != current) return;
        Changed();
        work();
    };
    if (seconds <= 0) {
        scheduler.Post(std::move(run));
    } else {
        scheduler.Delay(seconds, platform::TimeKind::Game, std::move(run));
    }
}

void InGame_MatchCore::Delay(float seconds, std::function<void()> work) {
    platform::Scheduler& scheduler = platform::MainLoop::Current().GetScheduler();
    // Only the core's life is checked here, not the game number, so work queued before BeginGame
    // still runs after it.
    auto run = [this, alive = std::weak_ptr<uint64_t>(_game), work = std::move(work)] {
        if (!alive.lock()) return;
        Changed();
        work();
    };
    if (seconds <= 0) {
        scheduler.Post(std::move(run));
    } else {
        scheduler.Delay(seconds, platform::TimeKind::Game, std::move(run));
    }
}
