/*
 * Shows one best score and switches it to the "new" look once a counting total beats it. Init must
 * run before SetScore, because it loads the old best to compare with and rearms the one-time
 * animation. The state is kept here and the view is optional, so the logic also runs without one.
 */
#include "game/play/result/Result_BestRecord.h"

#include <stdexcept>
#include <string>

#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"
#include "game/services/feedback/AudioHelper.h"

void Result_BestRecord::Init(int32_t recordType, const TQ_DataManager& data) {
    switch (static_cast<eBestRecordType>(recordType)) {
        case eBestRecordType::Daily:
            _oldBestScore = data.recordSkillzDailyScore;
            break;
        case eBestRecordType::Weekly:
            _oldBestScore = data.recordSkillzWeeklyScore;
            break;
        case eBestRecordType::AllTime:
            _oldBestScore = data.recordSkillzTotalScore;
            break;
        default:
            // Thrown before a member changes, so a bad type leaves the earlier record as it was.
            throw std::invalid_argument("Result_BestRecord::Init: no record type " +
                                        std::to_string(recordType));
    }
    _recordType = static_cast<eBestRecordType>(recordType);
    _isPlayNewAni = false;
    if (_view) {
        _view->SetNewAniActive(false);
        _view->SetBestBackground(false);
        _view->ShowTitle(_recordType);
    }
    ShowScore(_oldBestScore);
}

void Result_BestRecord::SetScore(int32_t score) {
    // A tie is no new best: with an old best of 5000, a total of 5000 changes nothing and 5001
    // starts the new look.
    if (_oldBestScore >= score) return;
    // The total comes in many steps while it counts up; the flag keeps the animation and sound to
    // the first one past the old best.
    if (!_isPlayNewAni) {
        _isPlayNewAni = true;
        if (_view) {
            _view->SetNewAniActive(true);
            _view->PlayNewAni();
            _view->SetBestBackground(true);
        }
        Helper::AudioHelper::Play(Helper::Fx::new_marking);
    }
    ShowScore(score);
}

void Result_BestRecord::ShowScore(int32_t score) {
    _scoreText = TQ_Util::GetThousandCommaText(score);
    if (_view) _view->SetScoreText(_scoreText);
}
