// The play step: the clock and its warning, the ball countdown and the draw, the fever gauge.
#include <algorithm>
#include <limits>

#include "game/core/InGame_MatchCore.h"
#include "game/core/InGame_MatchCoreListener.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"

using eRandomType = Game_Enum::eRandomType;

// Drives a match's clock, its alarms, the ball countdown and the fever gauge, one step at a time.
// PlayStep runs while isPlayTimeFlow is set: it lowers the time left, raises at most one time
// event, draws a ball when the countdown runs out and then feeds the gauge. A drawn ball passes
// through CommitBall, which records it and restarts the countdown. QuietSteps gets through many
// such steps at once on local copies and stops before the first one that would raise an event, so
// its arithmetic must stay equal to that of PlayStep, AddFever and PourGauge.
void InGame_MatchCore::PlayStep(float deltaTime) {
    if (!isPlayTimeFlow) return;
    data->remainTime -= deltaTime;
    const float remain = data->remainTime.Get();
    const auto warningLimit = static_cast<float>(Game_Constant::WARNING_LIMIT_REMAIN_TIME);
    if (remain <= 0) {
        data->remainTime = 0.0f;
        isPlayTimeFlow = false;
        isClear = false;
        SetStatus(eInGameStatus::GameOver);
    } else if (!isTimeWarning && remain <= warningLimit) {
        // This branch comes before the 1, 2 and 3 second alarms because SetTimeWarning(true)
        // clears their flags; an alarm rung earlier would ring again.
        if (_listener != nullptr) _listener->OnRemainAlarm(Game_Constant::WARNING_LIMIT_REMAIN_TIME);
        SetTimeWarning(true);
    } else if (remain <= 1 && !isRemain1sVib) {
        isRemain1sVib = true;
        if (_listener != nullptr) _listener->OnRemainAlarm(1);
    } else if (remain <= 2 && !isRemain2sVib) {
        isRemain2sVib = true;
        if (_listener != nullptr) _listener->OnRemainAlarm(2);
    } else if (remain <= 3 && !isRemain3sVib) {
        isRemain3sVib = true;
        if (_listener != nullptr) _listener->OnRemainAlarm(3);
    }
    if (_listener != nullptr) _listener->OnRemainTimeChanged(data->remainTime.Get());
    // Zero or less means no countdown is pending. A draw that commits no ball leaves it there, so
    // this step doesn't ask again until SetNextBingoBallTime sets a new one.
    if (nextBingoBallRemainTime > 0) {
        nextBingoBallRemainTime -= deltaTime;
        if (nextBingoBallRemainTime <= 0) GenerateBingoNumber();
    }
    // The gauge fills on every step that ran the clock, the one that ended play included.
    AddFever(deltaTime * InGame_FeverGauge::FEVER_PER_SECOND);
}

// Negative infinity loses to the 0 in the max that sets stopAt, so the caller adds no limit of its
// own. False means the step was not taken.
bool InGame_MatchCore::QuietStep(float deltaTime) {
    return QuietSteps(1, deltaTime, -std::numeric_limits<float>::infinity()) == 1;
}

// Returns how many steps were taken, from 0 to count. The step that would raise an event is left
// undone for the caller to run in the ordinary way.
int32_t InGame_MatchCore::QuietSteps(int32_t count, float deltaTime, float remainStop) {
    // PlayStep reports the time to a listener on every step, so with one attached no step is
    // quiet.
    if (count <= 0 || _listener != nullptr) return 0;
    InGame_Items& it = items;
    // The gauge pours (as PourGauge does) in quiet steps only until it would fill, and only for
    // a listener that does not watch it.
    const bool pours = it.addGaugeValue > 0 && !it.isFullAni && it.isFlowAdd;
    if (pours && _itemListener != nullptr && _itemListener->WatchesGauge()) return 0;
    // QuietSelectionSteps moves timers only, so a gauge that still has something to pour rules it
    // out.
    if (isItemUsing || it.freeMarkingTimer.isFlowSelectTime || it.cannonTimer.isFlowSelectTime ||
        it.goldenBallTimer.isFlowSelectTime || it.jokerTimer.isFlowSelectTime)
        return pours ? 0 : QuietSelectionSteps(count, deltaTime);
    // The cast drops the fraction, as in PourGauge: if the maximum were 100, a 0.016 s step would
    // give 1.6 and pour 1.
    const auto pourStep = static_cast<int32_t>(deltaTime * static_cast<float>(Game_Constant::MAX_ITEM_GAUGE));
    int32_t addGauge = it.addGaugeValue;
    int32_t gauge = it.gaugeValue;
    bool flowAdd = it.isFlowAdd;
    const bool fullEffect = it.isFullAni;  // pouring waits for the full effect's end
    // What PlayStep computes, in its order. Each of its branches is an event, taken once the
    // time left is at or below its limit: the end (0), the warning, the 3, 2 and 1 second alarms
    // still to come; `remainStop` adds one of the caller's.
    const bool playFlows = isPlayTimeFlow;
    const auto warningLimit = static_cast<float>(Game_Constant::WARNING_LIMIT_REMAIN_TIME);
    // The highest limit still to come wins. Once the warning is on and no alarm has rung it is 3,
    // unless remainStop is higher: 3.05 s left with a 0.1 s step gives 2.95, so that step is not
    // taken.
    float stopAt = std::max(0.0f, remainStop);
    if (!isTimeWarning) stopAt = std::max(stopAt, warningLimit);
    if (!isRemain3sVib) stopAt = std::max(stopAt, 3.0f);
    if (!isRemain2sVib) stopAt = std::max(stopAt, 2.0f);
    if (!isRemain1sVib) stopAt = std::max(stopAt, 1.0f);
    // The 0 only fills the variable while the clock stands; it is neither tested nor written back.
    float remain = playFlows ? data->remainTime.Get() : 0.0f;
    float nextBall = nextBingoBallRemainTime;
    float nowFever = fever.nowFever;
    // During a fever AddFever returns at once, so the gauge must not move here either.
    const bool feverFills = !fever.isFever;
    const float feverAmount = deltaTime * InGame_FeverGauge::FEVER_PER_SECOND;
    int32_t k = 0;
    for (; k < count; ++k) {
        // The step works on copies, so a break at any test below drops the whole step and leaves
        // no half of it behind.
        float r = remain;
        float b = nextBall;
        float f = nowFever;
        if (playFlows) {
            r -= deltaTime;
            if (r <= stopAt) break;
            if (b > 0) {
                b -= deltaTime;
                // This step would draw a ball.
                if (b <= 0) break;
            }
            if (feverFills) {
                f += feverAmount;
                // This step would start the fever.
                if (f / fever.maxFever >= 1.0f) break;
            }
        }
        int32_t add = addGauge;
        int32_t g = gauge;
        bool flow = flowAdd;
        if (add > 0 && flow && !fullEffect) {
            const int32_t pending = add;
            add -= pourStep;
            // Less was pending than one step pours, so only that goes in: with 5 pending and a
            // step of 16, add becomes -11, the gauge gains 5 and add returns to 0.
            if (add < 0) {
                g += pending;
                add = 0;
            } else {
                g += pourStep;
            }
            if (g >= Game_Constant::MAX_ITEM_GAUGE) break;  // a grant
            if (add <= 0) {
                add = 0;
                flow = false;
            }
        }
        // No event came up, so the copies become the state the next round starts from.
        remain = r;
        nextBall = b;
        nowFever = f;
        addGauge = add;
        gauge = g;
        flowAdd = flow;
    }
    // The feed's timers tell nothing and stop nothing: their steps run after the others'.
    feed.Steps(k, deltaTime);
    if (playFlows) data->remainTime = remain;
    nextBingoBallRemainTime = nextBall;
    fever.nowFever = nowFever;
    it.addGaugeValue = addGauge;
    it.gaugeValue = gauge;
    it.isFlowAdd = flowAdd;
    return k;
}

int32_t InGame_MatchCore::QuietSelectionSteps(int32_t count, float deltaTime) {
    // A selection under way holds the clock and the feed (and the clock, once play has ended, the
    // item step closes the selection): only its timers run, until one would run out.
    if (!isItemUsing || isPlayTimeFlow || nowStatus == eInGameStatus::GameOver ||
        nowStatus == eInGameStatus::Result)
        return 0;
    // The first pass finds how many steps every running timer can take; the second takes them.
    // Moving timers in the first pass would carry some of them past the shortest one's limit.
    InGame_Items& it = items;
    int32_t k = count;
    for (InGame_SelectTimer* timer :
         {&it.freeMarkingTimer, &it.cannonTimer, &it.goldenBallTimer, &it.jokerTimer}) {
        if (!timer->isFlowSelectTime) continue;
        float left = timer->flowSelectTime;
        int32_t steps = 0;
        // StepTimer reports the end at 0 or below, so the step that gets there is left out: 1.0 s
        // with 0.25 s steps allows 3, to 0.25. The bound k shrinks from timer to timer.
        while (steps < k && left - deltaTime > 0) {
            left -= deltaTime;
            ++steps;
        }
        k = steps;
    }
    for (InGame_SelectTimer* timer :
         {&it.freeMarkingTimer, &it.cannonTimer, &it.goldenBallTimer, &it.jokerTimer})
        if (timer->isFlowSelectTime)
            for (int32_t s = 0; s < k; ++s) timer->flowSelectTime -= deltaTime;
    return k;
}

void InGame_MatchCore::SetTimeWarning(bool on) {
    isTimeWarning = on;
    if (on) {
        // Each new warning arms the three alarms again, so they ring once more after added time
        // had ended an earlier warning.
        isRemain3sVib = false;
        isRemain2sVib = false;
        isRemain1sVib = false;
    }
    if (_listener != nullptr) _listener->OnTimeWarning(on);
}

void InGame_MatchCore::AddRemainTime(float seconds) {
    Changed();
    if (_listener != nullptr) _listener->OnTimeAdded(seconds);
    data->remainTime += seconds;
    if (_observer != nullptr) _observer->OnTimeAdd(EventTime(), seconds);
    // The warning ends only strictly above the limit. PlayStep raises it at or below, so ending it
    // at the limit itself would bring it back on the next step.
    if (seconds > 0 && isTimeWarning &&
        data->remainTime.Get() > static_cast<float>(Game_Constant::WARNING_LIMIT_REMAIN_TIME))
        SetTimeWarning(false);
    if (_listener != nullptr) _listener->OnRemainTimeChanged(data->remainTime.Get());
}

// A fever halves the ball time but not the show animation: a ball time of 5 gives 2.5 plus the
// animation.
void InGame_MatchCore::SetNextBingoBallTime() {
    const float ballTime = data->BINGO_BALL_TIME.Get();
    nextBingoBallRemainTime = fever.isFever ? ballTime * 0.5f + Game_Constant::BINGO_BALL_SHOW_ANI_TIME
                                            : ballTime + Game_Constant::BINGO_BALL_SHOW_ANI_TIME;
}

void InGame_MatchCore::AllGeneratedBingoBall() {
    SetStatus(eInGameStatus::AllGeneratedBingoBall_Wait);
    DelayGame(ALL_BALLS_WAIT_TIME, [this] { SetGameClear(); });
}

void InGame_MatchCore::GenerateBingoNumber() {
    if (nowStatus != eInGameStatus::Play) return;
    const int32_t candidate = data->GetRandomBingoNumber();
    // -1 means there is no ball left to draw.
    if (candidate == -1) {
        AllGeneratedBingoBall();
        return;
    }
    if (cards.CheckExistCardNumber(candidate)) {
        data->randomDistributionCount = 0;
        CommitBall(candidate, false);
        return;
    }
    // A run of balls on no card makes a card number ever more likely: 8.474 % per ball of the run.
    data->randomDistributionCount += 1;
    // At the rate above, a run of 3 gives 25.422 %, a threshold of 25422. A run of 12 gives
    // 101688, more than the roll can reach, so a card number is then certain if one is left.
    const int32_t roll = TQ_Util::RandomRange(0, 100000, eRandomType::DISTRIBUTION_1);
    const float threshold = Game_Constant::RANDOM_DISTRIBUTION_VALUE *
                            static_cast<float>(data->randomDistributionCount.Get()) * 100000.0f;
    if (threshold > static_cast<float>(roll)) {
        const std::vector<int32_t>& numbers = cards.GetCardNumberListExceptBingoBall();
        // With no card number left the first candidate goes out after all, and the run keeps
        // counting.
        if (!numbers.empty()) {
            const int32_t pick = numbers[static_cast<size_t>(
                TQ_Util::RandomRange(0, static_cast<int32_t>(numbers.size()), eRandomType::DISTRIBUTION_2))];
            data->randomDistributionCount = 0;
            CommitBall(pick, true);
            return;
        }
    }
    CommitBall(candidate, false);
}

// Every drawn ball ends here. Restarting the countdown keeps the balls coming, since PlayStep
// counts only while it is above 0.
void InGame_MatchCore::CommitBall(int32_t number, bool replaced) {
    Changed();
    data->SetBingoNumber(number);
    _drawnBalls.push_back(number);
    FeedBall(number);
    if (_observer != nullptr) _observer->OnBall(EventTime(), number, replaced);
    if (_listener != nullptr) _listener->OnBallDrawn(number);
    SetNextBingoBallTime();
}

void InGame_MatchCore::AddFeverForUseItem() {
    AddFever(Game_Constant::ADD_FEVER_FOR_USE_ITEM);
}

void InGame_MatchCore::AddFever(float amount) {
    if (fever.isFever) return;
    const bool full = fever.Add(amount);
    // The gauge is reported before Start, so the listener gets the ratio from the filling itself
    // and only then hears of the fever.
    if (_listener != nullptr) _listener->OnFeverGauge(fever.Ratio());
    if (!full) return;
    fever.Start();
    if (_observer != nullptr) _observer->OnFever(EventTime());
    if (_listener != nullptr) _listener->OnFever(true);
}
