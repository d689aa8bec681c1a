#pragma once
// What the match core tells its presentation. The core calls these at the moment a rule decides
// something; the presentation (the in-game controller and its views) turns them into animations,
// sounds, haptics and shakes and chooses their names. A listener never changes the match through
// these hooks, except where a hook says it answers (OpenTutorial).
#include <cstdint>

#include "game/rules/TQ_eInGameStatus.h"

class InGame_MatchCoreListener {
public:
    virtual ~InGame_MatchCoreListener() = default;

    // Every accepted status, before the core's own entry of that status.
    virtual void OnStatusSet(TQ::eInGameStatus) {}
    // The first-play tutorial: true when a view opened it (it calls the core back when closed).
    virtual bool OpenTutorial() { return false; }
    virtual void OnShowNumbers() {}
    virtual void OnLuck() {}
    virtual void OnLuckReveal() {}
    virtual void OnLuckEnd() {}
    // The start animation begins; the core times its START_ANI_TIME and says when it has ended.
    virtual void OnStart() {}
    virtual void OnStartEnded() {}
    // Play ends (any reason): what runs on play time stops.
    virtual void OnPlayEnding() {}
    virtual void OnTimeOver() {}
    virtual void OnQuit() {}
    // Result: before and after the final score is reported.
    virtual void OnResultShowing() {}
    virtual void OnResultShown() {}

    // The clock: every step while it runs, on a change of the warning, at 10, 3, 2 and 1 seconds.
    virtual void OnRemainTimeChanged(float /*remainSeconds*/) {}
    virtual void OnTimeWarning(bool /*on*/) {}
    virtual void OnRemainAlarm(int32_t /*secondsLeft*/) {}
    // Added time, before the clock moves.
    virtual void OnTimeAdded(float /*seconds*/) {}

    virtual void OnBallDrawn(int32_t /*number*/) {}
    // The ball feed: a ball's timer started (it grew in during Play), a ball paid its speed bonus,
    // the lock went on or off (also when it runs out), a ball left the row.
    virtual void OnBallTimerStarted(int32_t /*number*/) {}
    virtual void OnBallPaid(int32_t /*number*/, int32_t /*speedBonusType*/) {}
    virtual void OnBallLock(bool /*on*/) {}
    // The running score after `add` was added (clamped at 0), or after it was set.
    virtual void OnScoreAdded(int32_t /*add*/, int32_t /*score*/) {}
    virtual void OnScoreSet(int32_t /*score*/) {}
    virtual void OnFeverGauge(float /*ratio*/) {}

    virtual void OnFever(bool /*on*/) {}
};
