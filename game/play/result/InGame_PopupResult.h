#pragma once
// The result panel of the game view: it shows the score broken into its parts, counts the total
// up beside the daily, weekly and all-time bests, submits the total to the tournament platform
// through the match flow (ten retries 0.5 s apart, then the platform's own results view), and
// after a successful submission and the end of the score lines shows a submit button with a
// 20-second countdown that hands control back to the platform. New bests are written 0.5 s after
// the score lines end, or earlier when control leaves the panel first (the submit button, the
// countdown, the platform's own results), so that the next match never compares against old ones.
//
// All timing is on game time: the count-up and the countdown on the fixed simulation step, the
// retries and checks as scheduler delays. The panel is logic only; its view implements
// InGame_PopupResultView and reports the end of the score lines with OnComplete_LastScoreAni.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/play/result/Result_BestRecord.h"
#include "game/rules/TQ_Score.h"
#include "game/storage/TQ_BestRecords.h"
#include "platform/core/Obscured.h"
#include "platform/core/Subscription.h"

namespace platform {
class MainLoop;
}
class InGame_ResultHost;
class InGame_ResultObserver;
class TQ_DataManager;

enum class InGame_ResultLine { Total, Marking, Speed, Luck, Bingo, CoverallTime, Penalty, Count };

// What the panel's view draws.
class InGame_PopupResultView {
public:
    virtual ~InGame_PopupResultView() = default;
    virtual void SetPanelActive(bool active) = 0;
    virtual void ReplayShowAni() = 0;
    // The developer panel.
    virtual void SetCheatActive(bool active) = 0;
    // Replays the score lines' animations; the view calls OnComplete_LastScoreAni when the last
    // one ends. They must outlast the count-up (about 30 fixed steps).
    virtual void ReplayScoreListAni() = 0;
    virtual void SetLineText(InGame_ResultLine line, const std::string& text) = 0;
    virtual void SetSubmitTimeBar(float fill) = 0;
    // The receipt line under the panel.
    virtual void SetReceiptText(const std::string& /*text*/) {}
    // Rewound, the submit button is hidden and cannot be tapped.
    virtual void RewindSubmitButtonAni() = 0;
    virtual void PlaySubmitButtonAni() = 0;
    // The view of a best-record panel; null when it has none.
    virtual Result_BestRecordView* BestRecordView(Game_Enum::eBestRecordType recordType) = 0;
};

class InGame_PopupResult {
public:
    static constexpr std::string_view LOG_CATEGORY = "InGame_PopupResult";
    static constexpr int32_t RetryCount = 10;
    static constexpr float RetryForSubmitScoreSeconds = 0.5f;
    static constexpr float MAX_SUBMIT_TIME = 20.0f;
    // How often a successful submission looks for the end of the score lines.
    static constexpr float SUBMIT_BUTTON_CHECK_SECONDS = 0.1f;
    // From the end of the score lines to the record check.
    static constexpr float RECORD_CHECK_DELAY = 0.5f;
    // The count-up reaches a total of at least this many points in about this many steps.
    static constexpr int32_t COUNT_UP_STEPS = 30;
    static constexpr int32_t BEST_RECORD_COUNT = 3;

    // The count-up and the countdown run on the loop's fixed steps while the panel is shown.
    explicit InGame_PopupResult(platform::MainLoop& loop);
    ~InGame_PopupResult();
    InGame_PopupResult(const InGame_PopupResult&) = delete;
    InGame_PopupResult& operator=(const InGame_PopupResult&) = delete;

    void SetView(InGame_PopupResultView* view);
    void SetObserver(InGame_ResultObserver* observer) { _observer = observer; }
    InGame_ResultObserver* GetObserver() const { return _observer; }

    // At match start: links the controller and the match data, stops the countdown, hides the
    // panel. Work of the previous result still pending is dropped, except its record check,
    // which is done at once.
    void Init(InGame_ResultHost& host, TQ_DataManager& data);
    // Shows the result and starts the submission (the argument is not used).
    void SetResult(bool isClear);
    // The view: the last score line's animation has ended.
    void OnComplete_LastScoreAni();
    // The submit button; ignored until the button shows, and after control went back.
    void OnClick_SkillzSubmitScore();

    // ---- Queries ----
    bool IsShown() const { return _shown; }
    bool IsSubmitButtonShown() const { return _submitButtonShown; }
    bool HasReturned() const { return _returned; }
    bool IsFallbackCalled() const { return _fallbackCalled; }
    bool IsRecordChecked() const { return _recordChecked; }
    // What the record check wrote (nothing before it ran).
    const TQ_NewBests& WrittenBests() const { return _writtenBests; }
    int32_t SubmitAttempts() const { return _submitAttempts; }
    int32_t SubmitScoreValue() const { return _submitScore; }
    int32_t SubmitPlayTime() const { return _submitPlayTime; }
    int32_t CurrentRetryCount() const { return _currentRetryCount; }
    bool IsCompleteSubmitScore() const { return _OnCompleteSubmitScore; }
    bool IsCompleteScoreListLastAni() const { return _OnCompleteScoreListLastAni; }
    const std::string& LineText(InGame_ResultLine line) const { return _texts[static_cast<size_t>(line)]; }
    float SubmitTimeBar() const { return _submitTimeBar; }
    const Result_BestRecord& BestRecord(Game_Enum::eBestRecordType type) const {
        return bestRecords[static_cast<size_t>(type)];
    }

    // ---- The parts (held obscured) and the count-up ----
    platform::ObscuredInt markingScore = 0;
    platform::ObscuredInt speedScore = 0;
    platform::ObscuredInt luckScore = 0;
    platform::ObscuredInt bingoScore = 0;
    platform::ObscuredInt coverallTimeScore = 0;
    platform::ObscuredInt penaltyScore = 0;
    platform::ObscuredInt totalScore = 0;        // what the count-up shows
    platform::ObscuredInt totalScoreForAni = 0;  // the final total it runs to
    int32_t addTotalScoreForAni = 0;
    bool isEndTotalPlusAni = false;

    // ---- The countdown ----
    float submitFlowTime = 0.0f;
    bool isFlowSubmitTime = false;

    std::array<Result_BestRecord, BEST_RECORD_COUNT> bestRecords;

private:
    // What the record check needs, taken when the result shows: the next match start reloads
    // the match data's bests, and the check must not read those.
    struct PendingRecordCheck {
        std::string cardTypeName;
        TQ_StoredRecords current;
        int32_t total = 0;
    };

    // InGame_PopupResult.cpp: showing, count-up, countdown, return.
    void FixedStep(float deltaTime);
    void CountUpStep();
    void CountdownStep(float deltaTime);
    void ShowParts(const FinalScore& score);
    void SetLine(InGame_ResultLine line, int32_t value);
    void SetSubmitTimeBarFill(float fill);
    void ReturnToPlatform(bool tapped);
    // InGame_PopupResultSubmit.cpp: submission, button reveal, record check.
    void TrySubmitScore();
    void OnSubmitSucceeded();
    void OnSubmitFailed(int32_t attempt, const std::string& reason);
    void WaitForScoreLinesThenReveal();
    void RevealSubmitButton();
    void RunRecordCheck();
    // Runs `work` after `seconds` of game time unless the result has moved on by then.
    void DelayGame(float seconds, void (InGame_PopupResult::*work)());

    platform::MainLoop& _loop;
    platform::Subscription _fixedUpdate;
    InGame_PopupResultView* _view = nullptr;
    InGame_ResultObserver* _observer = nullptr;
    InGame_ResultHost* _host = nullptr;
    TQ_DataManager* _data = nullptr;

    // Bumped at every Init and SetResult: late answers and delays of an earlier result see it.
    std::shared_ptr<uint64_t> _session = std::make_shared<uint64_t>(0);
    bool _shown = false;
    bool _resultSet = false;
    bool _submitButtonShown = false;
    bool _returned = false;
    bool _fallbackCalled = false;
    bool _recordChecked = false;
    TQ_NewBests _writtenBests;
    std::optional<PendingRecordCheck> _pendingRecordCheck;

    int32_t _submitScore = 0;
    int32_t _submitPlayTime = 0;
    int32_t _currentRetryCount = 0;
    int32_t _submitAttempts = 0;
    bool _OnCompleteScoreListLastAni = false;
    bool _OnCompleteSubmitScore = false;

    std::array<std::string, static_cast<size_t>(InGame_ResultLine::Count)> _texts;
    float _submitTimeBar = 1.0f;
};
