/*
 * Carries one result from the final score to the hand-back of control. Init links the host and
 * data and clears the state. SetResult then works once per Init: it computes the score, fills the
 * texts, keeps what the record check needs and starts the submission. After that the fixed steps
 * drive the panel, first counting the total up and later running down the submit time. A tap and
 * an expired countdown both end in ReturnToPlatform. Calls to the view here are guarded, so the
 * logic also runs without one.
 */
#include "game/play/result/InGame_PopupResult.h"

#include <algorithm>
#include <stdexcept>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/match/SkillzGameController.h"
#include "game/play/result/InGame_ResultHost.h"
#include "game/play/result/InGame_ResultObserver.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"
#include "game/services/feedback/AudioHelper.h"
#include "platform/core/MainLoop.h"

using Helper::AudioHelper;
using Helper::Fx;

InGame_PopupResult::InGame_PopupResult(platform::MainLoop& loop) : _loop(loop) {
    // The callback captures this, so the object must stay where it is. Steps that arrive while the
    // panel is not shown change nothing.
    _fixedUpdate = _loop.OnFixedUpdate([this] {
        if (_shown) FixedStep(static_cast<float>(_loop.GetTime().fixedDeltaTime));
    });
}

InGame_PopupResult::~InGame_PopupResult() {
    // A result whose view goes before its record check still keeps its bests. A destructor must
    // not throw: a store already gone is said in the log instead of ending the process.
    try {
        RunRecordCheck();
    } catch (const std::exception& e) {
        VorbelGames::Logging::Log::Error(LOG_CATEGORY,
                                         std::string("the new bests could not be kept: ") + e.what());
    }
}

void InGame_PopupResult::SetView(InGame_PopupResultView* view) {
    _view = view;
    // The index doubles as the eBestRecordType value, so the order of bestRecords must follow that
    // enum. A null view detaches every record's view too.
    for (size_t i = 0; i < bestRecords.size(); ++i)
        bestRecords[i].SetView(view ? view->BestRecordView(static_cast<Game_Enum::eBestRecordType>(i))
                                    : nullptr);
}

void InGame_PopupResult::Init(InGame_ResultHost& host, TQ_DataManager& data) {
    // This has to precede the resets below: it works on the previous result, and its outcome would
    // otherwise show up in the flags and bests of the new match.
    RunRecordCheck();
    ++*_session;
    _host = &host;
    _data = &data;
    isFlowSubmitTime = false;
    _shown = false;
    _resultSet = false;
    _submitButtonShown = false;
    _returned = false;
    _fallbackCalled = false;
    _recordChecked = false;
    _writtenBests = {};
    _submitAttempts = 0;
    if (_view) {
        _view->SetPanelActive(false);
        _view->RewindSubmitButtonAni();
    }
}

void InGame_PopupResult::SetResult(bool /*isClear*/) {
    if (_host == nullptr || _data == nullptr)
        throw std::logic_error("InGame_PopupResult::SetResult before Init");
    // Only Init clears this flag, so a repeated call cannot submit the same game twice or restart
    // the count-up.
    if (_resultSet) {
        VorbelGames::Logging::Log::Warning(LOG_CATEGORY, "SetResult again for the same game; ignored");
        return;
    }
    _resultSet = true;
    ++*_session;

    AudioHelper::Play(Fx::result);
    _shown = true;
    if (_view) {
        _view->SetPanelActive(true);
        _view->ReplayShowAni();
        _view->SetCheatActive(false);
    }
    // The countdown stays stopped here even though submitFlowTime is filled below; CountdownStep
    // does nothing until this flag is set.
    isFlowSubmitTime = false;
    _host->SetTimeWarning(false);

    totalScore = 0;
    totalScoreForAni = 0;
    addTotalScoreForAni = 0;
    isEndTotalPlusAni = false;

    for (size_t i = 0; i < bestRecords.size(); ++i) bestRecords[i].Init(static_cast<int32_t>(i), *_data);
    _submitButtonShown = false;
    if (_view) _view->RewindSubmitButtonAni();

    // The score and the receipt text are taken from the host before it is told to remove the balls
    // and the board.
    const FinalScore score = _host->ComputeFinalScore();
    ShowParts(score);
    if (_view) _view->SetReceiptText(_host->ReceiptText());

    submitFlowTime = MAX_SUBMIT_TIME;
    SetSubmitTimeBarFill(1.0f);
    _host->DespawnBallsAndBoard();

    // Uses score.total, not totalScore, which is still 0 here and only climbs to the total during
    // the count-up.
    _pendingRecordCheck = PendingRecordCheck{
        Game_Enum::ToName(_data->playCardType),
        TQ_StoredRecords{_data->recordSkillzNowDay, _data->recordSkillzDailyScore, _data->recordSkillzNowWeek,
                         _data->recordSkillzWeeklyScore, _data->recordSkillzTotalScore},
        score.total};

    _submitScore = score.total;
    _submitPlayTime = score.playTime;
    _currentRetryCount = 0;
    _OnCompleteScoreListLastAni = false;
    _OnCompleteSubmitScore = false;
    // The lines may report their end at once; every value they lead to is in place by now.
    if (_view) _view->ReplayScoreListAni();
    TrySubmitScore();
}

void InGame_PopupResult::ShowParts(const FinalScore& score) {
    markingScore = score.marking;
    speedScore = score.speed;
    luckScore = score.luck;
    bingoScore = score.bingo;
    coverallTimeScore = score.coverAllTime;
    SetLine(InGame_ResultLine::Marking, score.marking);
    SetLine(InGame_ResultLine::Speed, score.speed);
    SetLine(InGame_ResultLine::Luck, score.luck);
    SetLine(InGame_ResultLine::Bingo, score.bingo);
    SetLine(InGame_ResultLine::CoverallTime, score.coverAllTime);
    // With nothing scored there is nothing to count, so the count-up is marked as finished from
    // the start.
    isEndTotalPlusAni = score.sum == 0;

    // The penalty never exceeds the subtotal, so the total never falls below 0.
    penaltyScore = score.penalty;
    SetLine(InGame_ResultLine::Penalty, score.penalty);

    SetLine(InGame_ResultLine::Total, 0);
    for (Result_BestRecord& record : bestRecords) record.SetScore(0);
    // Integer division gives the step, with 1 as the minimum so that small totals still move. A
    // total of 1000 steps by 33: 30 steps reach 990, and the 31st would give 1023, which
    // CountUpStep cuts back to 1000.
    addTotalScoreForAni = score.total >= COUNT_UP_STEPS ? score.total / COUNT_UP_STEPS : 1;
    totalScoreForAni = score.total;
}

// The text is kept in _texts as well, so LineText answers even when no view is set.
void InGame_PopupResult::SetLine(InGame_ResultLine line, int32_t value) {
    std::string& text = _texts[static_cast<size_t>(line)];
    text = TQ_Util::GetThousandCommaText(value);
    if (_view) _view->SetLineText(line, text);
}

void InGame_PopupResult::SetSubmitTimeBarFill(float fill) {
    _submitTimeBar = fill;
    if (_view) _view->SetSubmitTimeBar(fill);
}

void InGame_PopupResult::FixedStep(float deltaTime) {
    CountUpStep();
    CountdownStep(deltaTime);
}

void InGame_PopupResult::CountUpStep() {
    if (!isEndTotalPlusAni && totalScore < totalScoreForAni) {
        totalScore += addTotalScoreForAni;
        if (totalScore >= totalScoreForAni) {
            totalScore = totalScoreForAni;
            isEndTotalPlusAni = true;
        }
    }
    // Written on every step, also after the end, so the total line and the three records keep
    // showing the same value.
    SetLine(InGame_ResultLine::Total, totalScore);
    for (Result_BestRecord& record : bestRecords) record.SetScore(totalScore);
}

void InGame_PopupResult::CountdownStep(float deltaTime) {
    // Both conditions matter: the flag says that the countdown is running, and the time check
    // keeps a used-up countdown from expiring again.
    if (!isFlowSubmitTime || submitFlowTime <= 0.0f) return;
    submitFlowTime -= deltaTime;
    // The last step can overshoot below zero, hence the clamp. With 15 of the 20 seconds left the
    // bar stands at 0.75.
    SetSubmitTimeBarFill(std::max(0.0f, submitFlowTime / MAX_SUBMIT_TIME));
    if (submitFlowTime > 0.0f) return;
    isFlowSubmitTime = false;
    ReturnToPlatform(false);
}

void InGame_PopupResult::OnClick_SkillzSubmitScore() {
    ReturnToPlatform(true);
}

void InGame_PopupResult::ReturnToPlatform(bool tapped) {
    // Only a revealed button returns, and only once.
    if (!_submitButtonShown || _returned) return;
    // Set before any outside call, so a tap and an expiring countdown cannot both get through.
    _returned = true;
    // The bests are in the store before the platform can start the next match, which reloads them.
    RunRecordCheck();
    if (tapped) AudioHelper::PlayUiButtonSound();
    isFlowSubmitTime = false;
    AudioHelper::Stop(Fx::ready);
    // Stops the work of the fixed steps, and with it the count-up and the countdown.
    _shown = false;
    if (_view) _view->SetPanelActive(false);
    _host->ShowBlackCover();
    _loop.GetTime().timeScale = 1.0;
    // The observer hears of the return before the platform is asked to take over; the task started
    // below is not awaited.
    if (_observer) _observer->OnReturn(tapped);
    SkillzGameController::Instance().ReturnToSkillz().Forget();
}
