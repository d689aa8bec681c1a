#pragma once
// The match data of one game: parameters, score totals, remaining time and the ball pool with
// its draw rule. One per thread (the headless front end runs matches on several threads).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/Game_Constant.h"
#include "game/rules/Game_Enum.h"
#include "game/storage/TQ_PlayCounters.h"
#include "platform/core/Obscured.h"

class TQ_DataManager {
public:
    using ePlayCardType = Game_Enum::ePlayCardType;
    using eBingoLetter = Game_Enum::eBingoLetter;

    static constexpr int32_t DEFAULT_PLAY_TIME = 90;
    static constexpr float DEFAULT_BINGO_BALL_TIME = 2.0f;
    // Log category of the match data's warnings.
    static constexpr std::string_view LOG_CATEGORY = "TQ_DataManager";

    // This thread's match data, created on first use; Reset gives it its initial values again.
    static TQ_DataManager& Instance();
    static void Reset();

    ePlayCardType playCardType = ePlayCardType::Card1;
    int32_t cardChangeButtonCount = 1;
    platform::ObscuredInt randomDistributionCount = 0;
    platform::ObscuredInt recordSkillzTotalScore = 0;
    platform::ObscuredInt recordSkillzWeeklyScore = 0;
    platform::ObscuredInt recordSkillzDailyScore = 0;
    platform::ObscuredInt recordSkillzNowDay = 0;
    platform::ObscuredInt recordSkillzNowWeek = 0;
    platform::ObscuredInt totalSpeedScore = 0;
    platform::ObscuredInt totalLuckScore = 0;
    platform::ObscuredInt totalBingoCount = 0;
    platform::ObscuredInt totalCoverAllCount = 0;
    platform::ObscuredInt totalPenaltyScore = 0;
    platform::ObscuredFloat remainTime = 0.0f;
    platform::ObscuredInt playScore = 0;
    platform::ObscuredFloat PLAY_TIME = static_cast<float>(DEFAULT_PLAY_TIME);
    platform::ObscuredFloat BINGO_BALL_TIME = DEFAULT_BINGO_BALL_TIME;
    int32_t inGameBgType = 0;

    // The play counters and the tutorial flag go straight to the protected store at every access.
    static int32_t PlayCount() { return TQ_PlayCounters::PlayCount(); }
    static void SetPlayCount(int32_t v) { TQ_PlayCounters::SetPlayCount(v); }
    static int32_t PlayCountForReview() { return TQ_PlayCounters::PlayCountForReview(); }
    static void SetPlayCountForReview(int32_t v) { TQ_PlayCounters::SetPlayCountForReview(v); }
    static bool IsFirstTutorial() { return TQ_PlayCounters::IsFirstTutorial(); }
    static void SetIsFirstTutorial(bool v) { TQ_PlayCounters::SetIsFirstTutorial(v); }

    // Start of a game: reseeds the streams, zeroes the totals and refills the ball pool. The match
    // parameters and the record fields stay as the match flow set them.
    void InitInstanceData();
    void InitRemainBingoNumbers();

    // The next ball under the same-letter rule, not yet removed; -1 when the pool is empty.
    int32_t GetRandomBingoNumber();
    // Commits a drawn ball. Committing a number that is not in the pool is a programming error.
    void SetBingoNumber(int32_t number);
    // True when the number is not in the pool: drawn, or outside 0-74.
    bool CheckGeneratedBingoNumber(int32_t number) const;
    // The numbers still in the pool (always ascending), the letters of the drawn balls (oldest
    // first) and the same-letter rejections of the proposal under way.
    const std::vector<int32_t>& GetRemainNumbers() const { return _remainNumbers; }
    const std::vector<eBingoLetter>& GetRemoveBingoLetter() const { return _removeBingoLetter; }
    int32_t GetBingoLetterSameCheckCount() const { return _bingoLetterSameCheckCount; }
    static eBingoLetter GetBingoLetterFromNumber(int32_t number);

    void AddTotalLuckScore(int32_t add) { totalLuckScore += add; }
    static int32_t GetMarkingScore(int32_t markingCount) {
        return markingCount * Game_Constant::SCORE_CORRECT_MARKING;
    }
    int32_t GetBingoScore() const;
    int32_t GetCoverallTimeScore() const;

    // Match parameters: the defaults (one card, 90 s, 2 s balls), then the tournament's game
    // parameters over them. A time that does not parse or no game can use keeps its default and
    // logs a warning naming the parameter.
    void SetMatchDefaults();
    void ApplyGameParams(const std::map<std::string, std::string>& gameParams);
    // The start by tournament name: "Expert" plays two cards for 120 s with 3 s balls.
    void SetMatchForTournamentName(std::string_view tournamentName);

    // A best-record key for a card count: the base key followed by "Card1" or "Card2".
    static std::string GetRecordKey(std::string_view baseKey, ePlayCardType cardType);

private:
    bool CheckSameLetter(eBingoLetter candidateLetter);
    bool InPool(int32_t number) const {
        return (_poolBits[static_cast<size_t>(number) / 64] >> (number % 64)) & 1u;
    }

    std::vector<int32_t> _remainNumbers;
    std::vector<eBingoLetter> _removeBingoLetter;
    int32_t _bingoLetterSameCheckCount = 0;
    // One bit per number still in the pool. The pool only ever loses numbers, so it stays
    // ascending and a number's place in it is the count of bits below its own.
    std::array<uint64_t, 2> _poolBits{};
    // The last proposal and its place in the pool: the usual commit needs no counting.
    int32_t _proposedNumber = -1;
    size_t _proposedIndex = 0;
};
