/*
 * Turns marks, item picks and bingo calls into points, and composes the final score from the match
 * totals. The speed type is the link between its parts: ComputeSpeedBonus derives it from the time
 * left, and the gauge, sound and sprite lookups take it as their index. ApplySpeedBonus alone
 * writes to the match data; the rest return values and leave the adding to the caller.
 * ComputeFinalScore therefore reflects whatever totals have been collected by the time it is
 * called.
 */
#include "game/rules/TQ_Score.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_DataManager.h"

namespace {
// Indexed by speed type 0 to 4, as are the two tables below; a new type needs an entry in each and
// a higher MAX_SPEED_BONUS_TYPE.
constexpr std::array<int32_t, 5> GAUGE_GAINS{300, 400, 450, 500, 600};
constexpr std::array<std::string_view, 5> SOUNDS{"marking0", "marking1", "marking2", "marking3", "marking4"};
constexpr std::array<std::string_view, 5> SPRITES{"", "text_01_good", "text_02_cool", "text_03_fast",
                                                  "text_04_awesome"};

size_t TypeIndex(int32_t type) {
    if (type < 0 || type > TQ_Score::MAX_SPEED_BONUS_TYPE)
        throw std::out_of_range("TQ_Score: no speed-bonus type " + std::to_string(type));
    return static_cast<size_t>(type);
}
}  // namespace

SpeedBonus TQ_Score::ComputeSpeedBonus(float remainSeconds, float fullSeconds) {
    const float remain = std::max(0.0f, remainSeconds);
    // The cast below drops the fraction: 1.27 seconds left is 12.7 tenths and earns 12 steps.
    const float tenths = remain * 10.0f;
    SpeedBonus result;
    result.bonus = Game_Constant::SCORE_MARKING_SPEED * static_cast<int32_t>(tenths);
    // With no full time the share is 0, which gives type 0 and avoids a division by zero.
    const float share = fullSeconds > 0.0f ? remain / fullSeconds : 0.0f;
    if (share > 0.75f) {
        result.type = 4;
    } else if (share > 0.5f) {
        result.type = 3;
    } else if (share > 0.25f) {
        result.type = 2;
    } else if (share > 0.0f) {
        result.type = 1;
    }
    return result;
}

SpeedBonus TQ_Score::ApplySpeedBonus(TQ_DataManager& data, float remainSeconds, float fullSeconds) {
    const SpeedBonus result = ComputeSpeedBonus(remainSeconds, fullSeconds);
    data.totalSpeedScore += result.bonus;
    return result;
}

int32_t TQ_Score::GaugeGainForSpeedType(int32_t type) {
    return GAUGE_GAINS[TypeIndex(type)];
}

std::string_view TQ_Score::SoundForSpeedType(int32_t type) {
    return SOUNDS[TypeIndex(type)];
}

std::string_view TQ_Score::SpriteForSpeedType(int32_t type) {
    return SPRITES[TypeIndex(type)];
}

int32_t TQ_Score::CorrectMarkPoints(int32_t bonus, bool isLuck) {
    return (Game_Constant::SCORE_CORRECT_MARKING + bonus) * (isLuck ? Game_Constant::MULTIPLE_FOR_LUCK : 1);
}

int32_t TQ_Score::FreeMarkPoints(bool isLuck) {
    return Game_Constant::SCORE_CORRECT_MARKING * (isLuck ? Game_Constant::MULTIPLE_FOR_LUCK : 1);
}

// With a factor of 10, 1000 points give 1000 - 100 = 900; the division is whole-numbered.
int32_t TQ_Score::LuckSurplus(int32_t points) {
    return points - points / Game_Constant::MULTIPLE_FOR_LUCK;
}

int32_t TQ_Score::BingoCallPoints(int32_t lines, bool coveredCard) {
    return lines * Game_Constant::SCORE_CORRECT_BINGO + (coveredCard ? Game_Constant::SCORE_COVER_ALL : 0);
}

PickPoints TQ_Score::ComputePickPoints(int32_t hits, int32_t luckyHits) {
    if (luckyHits < 0 || hits < luckyHits)
        throw std::invalid_argument("TQ_Score: lucky hits must lie in 0 .. hits");
    // Three hits, one of them lucky, score 2 × 100 + 1000 = 1200, with 900 as the luck share.
    const int32_t luckPoints = FreeMarkPoints(true);
    PickPoints p;
    p.score = (hits - luckyHits) * FreeMarkPoints(false) + luckyHits * luckPoints;
    p.luck = luckyHits * LuckSurplus(luckPoints);
    return p;
}

int32_t TQ_Score::AddToRunningScore(int32_t playScore, int32_t add) {
    return std::max(0, playScore + add);
}

FinalScore TQ_Score::ComputeFinalScore(const TQ_DataManager& data, int32_t markingCount) {
    FinalScore f;
    f.marking = TQ_DataManager::GetMarkingScore(markingCount);
    f.speed = data.totalSpeedScore;
    f.luck = data.totalLuckScore;
    f.bingo = data.GetBingoScore();
    f.coverAllTime = data.GetCoverallTimeScore();
    f.sum = f.marking + f.speed + f.luck + f.coverAllTime + f.bingo;
    // The stored penalty is zero or negative, so it is negated, capped at the sum and negated
    // back. A sum of 500 with a penalty of -800 gives -500 and a total of 0; with -200 it gives
    // 300.
    f.penalty = -std::min(-data.totalPenaltyScore.Get(), f.sum);
    f.total = f.sum + f.penalty;
    f.playTime = static_cast<int32_t>(data.PLAY_TIME.Get() - data.remainTime.Get());
    return f;
}
