// The submission of the result panel, the reveal of its submit button and the record check.
#include <memory>
#include <string>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/match/SkillzGameController.h"
#include "game/play/result/InGame_PopupResult.h"
#include "game/play/result/InGame_ResultObserver.h"
#include "game/services/feedback/NoticeHelper.h"
#include "platform/core/MainLoop.h"

void InGame_PopupResult::TrySubmitScore() {
    const int32_t attempt = ++_submitAttempts;
    std::weak_ptr<uint64_t> weak = _session;
    const uint64_t session = *_session;
    // An answer for an earlier result, or after the panel went, finds nobody waiting.
    auto current = [weak, session] {
        auto s = weak.lock();
        return s && *s == session;
    };
    SkillzGameController::Instance().SubmitScore(
        _submitScore, _submitPlayTime,
        [this, current, attempt] {
            if (!current()) return;
            if (_observer) _observer->OnSubmit(attempt, true);
            OnSubmitSucceeded();
        },
        [this, current, attempt](const std::string& reason) {
            if (!current()) return;
            if (_observer) _observer->OnSubmit(attempt, false);
            OnSubmitFailed(attempt, reason);
        });
}

void InGame_PopupResult::OnSubmitFailed(int32_t attempt, const std::string& reason) {
    // The player sees that the score is not through yet, and the terminal why.
    const std::string of = std::to_string(RetryCount + 1);
    VorbelGames::Logging::Log::Warning(
        LOG_CATEGORY, "The platform refused the score " + std::to_string(_submitScore) + " (attempt " +
                          std::to_string(attempt) + " of " + of +
                          "): " + (reason.empty() ? "no reason given" : reason));
    if (_currentRetryCount < RetryCount) {
        ++_currentRetryCount;
        Helper::NoticeHelper::Show(Helper::NoticeHelper::SUBMIT_RETRYING, {std::to_string(attempt + 1), of});
        DelayGame(RetryForSubmitScoreSeconds, &InGame_PopupResult::TrySubmitScore);
        return;
    }
    Helper::NoticeHelper::Show(Helper::NoticeHelper::SUBMIT_FAILED);
    // The platform shows its own results; the panel stays as it is and no button shows. The
    // platform has control from here on, so the bests are stored first.
    _fallbackCalled = true;
    RunRecordCheck();
    if (_observer) _observer->OnFallback();
    SkillzGameController::Instance().ForceSubmitScore(_submitScore, _submitPlayTime).Forget();
}

void InGame_PopupResult::OnSubmitSucceeded() {
    _OnCompleteSubmitScore = true;
    SkillzGameController::Instance().OnSuccess_SubmitScore(_submitScore, _submitPlayTime);
    WaitForScoreLinesThenReveal();
}

void InGame_PopupResult::WaitForScoreLinesThenReveal() {
    if (_OnCompleteScoreListLastAni)
        RevealSubmitButton();
    else
        DelayGame(SUBMIT_BUTTON_CHECK_SECONDS, &InGame_PopupResult::WaitForScoreLinesThenReveal);
}

void InGame_PopupResult::RevealSubmitButton() {
    _submitButtonShown = true;
    isFlowSubmitTime = true;
    if (_view) _view->PlaySubmitButtonAni();
}

void InGame_PopupResult::OnComplete_LastScoreAni() {
    if (!_resultSet || _OnCompleteScoreListLastAni) return;
    _OnCompleteScoreListLastAni = true;
    DelayGame(RECORD_CHECK_DELAY, &InGame_PopupResult::RunRecordCheck);
}

void InGame_PopupResult::RunRecordCheck() {
    if (!_pendingRecordCheck) return;
    const PendingRecordCheck check = std::move(*_pendingRecordCheck);
    _pendingRecordCheck.reset();
    // The final total, not the count-up's value of the moment: a short line animation must not
    // store a lower best. The match data's own bests stay; the next match start reloads them.
    _writtenBests = TQ_BestRecords::WriteNewBests(check.cardTypeName, check.current, check.total);
    _recordChecked = true;
}

void InGame_PopupResult::DelayGame(float seconds, void (InGame_PopupResult::*work)()) {
    std::weak_ptr<uint64_t> weak = _session;
    const uint64_t session = *_session;
    _loop.GetScheduler().Delay(seconds, platform::TimeKind::Game, [this, weak, session, work] {
        auto s = weak.lock();
        if (!s || *s != session) return;
        (this->*work)();
    });
}
