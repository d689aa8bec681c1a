#pragma once
// One best-record panel of the result: the old best of its record type (daily, weekly or
// all-time) until the counting total passes it, then the total with the "new" look.
#include <cstdint>
#include <string>

#include "game/rules/Game_Enum.h"

class TQ_DataManager;

// What a panel's view draws.
class Result_BestRecordView {
public:
    virtual ~Result_BestRecordView() = default;
    virtual void SetNewAniActive(bool active) = 0;
    virtual void PlayNewAni() = 0;
    // The normal or the best background.
    virtual void SetBestBackground(bool best) = 0;
    // Only the title of this record type shows.
    virtual void ShowTitle(Game_Enum::eBestRecordType recordType) = 0;
    virtual void SetScoreText(const std::string& text) = 0;
};

class Result_BestRecord {
public:
    using eBestRecordType = Game_Enum::eBestRecordType;

    void SetView(Result_BestRecordView* view) { _view = view; }

    // "New" hidden, normal background, the title of the type, and the old best from the match
    // data's daily, weekly or all-time best. A type outside 0 .. 2 is a programming error.
    void Init(int32_t recordType, const TQ_DataManager& data);
    // Nothing while the old best is at least the score; past it, the first time the "new"
    // animation, the best background and the new_marking sound, and every time the score.
    void SetScore(int32_t score);

    eBestRecordType RecordType() const { return _recordType; }
    int32_t OldBestScore() const { return _oldBestScore; }
    bool IsPlayNewAni() const { return _isPlayNewAni; }
    bool IsBestBackground() const { return _isPlayNewAni; }
    const std::string& ScoreText() const { return _scoreText; }

private:
    void ShowScore(int32_t score);

    Result_BestRecordView* _view = nullptr;
    eBestRecordType _recordType = eBestRecordType::Daily;
    int32_t _oldBestScore = 0;
    bool _isPlayNewAni = false;
    std::string _scoreText;
};
