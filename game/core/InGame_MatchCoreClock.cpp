// The play step: the clock and its warning, the ball countdown and the draw, the fever gauge.
#include "game/core/InGame_MatchCore.h"
#include "game/core/InGame_MatchCoreListener.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"

using eRandomType = Game_Enum::eRandomType;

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
    if (nextBingoBallRemainTime > 0) {
        nextBingoBallRemainTime -= deltaTime;
        if (nextBingoBallRemainTime <= 0) GenerateBingoNumber();
    }
    // The gauge fills on every step that ran the clock, the one that ended play included.
    AddFever(deltaTime * InGame_FeverGauge::FEVER_PER_SECOND);
}

bool InGame_MatchCore::QuietStep(float deltaTime) {
    if (_listener != nullptr || isItemUsing) return false;
    const InGame_Items& it = items;
    if (it.freeMarkingTimer.isFlowSelectTime || it.cannonTimer.isFlowSelectTime ||
        it.goldenBallTimer.isFlowSelectTime || it.jokerTimer.isFlowSelectTime)
        return false;
    if (it.addGaugeValue > 0 && !it.isFullAni && it.isFlowAdd) return false;  // pouring
    if (isPlayTimeFlow) {
        // What PlayStep computes, in its order; any of its branches taken is an event.
        const float remain = data->remainTime.Get() - deltaTime;
        const auto warningLimit = static_cast<float>(Game_Constant::WARNING_LIMIT_REMAIN_TIME);
        if (remain <= 0 || (!isTimeWarning && remain <= warningLimit) || (remain <= 1 && !isRemain1sVib) ||
            (remain <= 2 && !isRemain2sVib) || (remain <= 3 && !isRemain3sVib))
            return false;
        float nextBall = nextBingoBallRemainTime;
        if (nextBall > 0) {
            nextBall -= deltaTime;
            if (nextBall <= 0) return false;
        }
        float nowFever = fever.nowFever;
        if (!fever.isFever) {
            const float amount = deltaTime * InGame_FeverGauge::FEVER_PER_SECOND;
            nowFever += amount;
            if (nowFever / fever.maxFever >= 1.0f) return false;
        }
        data->remainTime = remain;
        nextBingoBallRemainTime = nextBall;
        fever.nowFever = nowFever;
    }
    // Without a listener the feed's step tells nothing; the item step has nothing to do.
    feed.Step(deltaTime, isItemUsing);
    return true;
}

void InGame_MatchCore::SetTimeWarning(bool on) {
    isTimeWarning = on;
    if (on) {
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
    if (seconds > 0 && isTimeWarning &&
        data->remainTime.Get() > static_cast<float>(Game_Constant::WARNING_LIMIT_REMAIN_TIME))
        SetTimeWarning(false);
    if (_listener != nullptr) _listener->OnRemainTimeChanged(data->remainTime.Get());
}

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
    const int32_t roll = TQ_Util::RandomRange(0, 100000, eRandomType::DISTRIBUTION_1);
    const float threshold = Game_Constant::RANDOM_DISTRIBUTION_VALUE *
                            static_cast<float>(data->randomDistributionCount.Get()) * 100000.0f;
    if (threshold > static_cast<float>(roll)) {
        const std::vector<int32_t>& numbers = cards.GetCardNumberListExceptBingoBall();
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
    if (_listener != nullptr) _listener->OnFeverGauge(fever.Ratio());
    if (!full) return;
    fever.Start();
    if (_observer != nullptr) _observer->OnFever(EventTime());
    if (_listener != nullptr) _listener->OnFever(true);
}
