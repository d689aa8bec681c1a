#pragma once
// The scoring rules: the speed bonus, the points of every score event, the running-score rule
// and the final composition from the totals of the match data.
#include <cstdint>
#include <string_view>

class TQ_DataManager;

struct SpeedBonus {
    int32_t bonus = 0;
    int32_t type = 0;  // 0 (none) .. 4, how early the ball was marked
};

struct FinalScore {
    int32_t marking = 0;
    int32_t speed = 0;
    int32_t luck = 0;
    int32_t bingo = 0;
    int32_t coverAllTime = 0;
    int32_t sum = 0;
    int32_t penalty = 0;   // zero or negative, never more than the sum
    int32_t total = 0;     // the score submitted, never below 0
    int32_t playTime = 0;  // whole seconds played, submitted beside the score
};

// What a pick of the targeted items scores: the running-score points and the luck share.
struct PickPoints {
    int32_t score = 0;
    int32_t luck = 0;
};

class TQ_Score {
public:
    static constexpr int32_t MAX_SPEED_BONUS_TYPE = 4;

    // The bonus of a ball with `remainSeconds` of `fullSeconds` left on its timer:
    // SCORE_MARKING_SPEED per whole tenth of a second (the product taken in single precision),
    // and the type from the share left (strictly above 3/4, 1/2, 1/4, 0).
    static SpeedBonus ComputeSpeedBonus(float remainSeconds, float fullSeconds);
    // The same, also adding the bonus to totalSpeedScore; what the ball feed does on a mark.
    static SpeedBonus ApplySpeedBonus(TQ_DataManager& data, float remainSeconds, float fullSeconds);

    // Item-gauge points offered for a mark of the type, its sound and its text sprite
    // ("" for type 0, which shows none).
    static int32_t GaugeGainForSpeedType(int32_t type);
    static std::string_view SoundForSpeedType(int32_t type);
    static std::string_view SpriteForSpeedType(int32_t type);

    // Points of a correct mark (with its speed bonus) and of a free mark; a luck cell multiplies
    // them by MULTIPLE_FOR_LUCK.
    static int32_t CorrectMarkPoints(int32_t bonus, bool isLuck);
    static int32_t FreeMarkPoints(bool isLuck);
    // The part of a luck cell's points owed to the luck: p - p / MULTIPLE_FOR_LUCK.
    static int32_t LuckSurplus(int32_t points);
    // Points of a bingo call that claimed `lines` >= 1 lines.
    static int32_t BingoCallPoints(int32_t lines, bool coveredCard);

    // A pick of the golden ball, joker or cannon that hit `hits` cells, `luckyHits` of them luck
    // cells: 100 per plain hit, 1000 per luck hit with 900 of it owed to the luck.
    static PickPoints ComputePickPoints(int32_t hits, int32_t luckyHits);

    // The running score after adding `add`: never below 0.
    static int32_t AddToRunningScore(int32_t playScore, int32_t add);

    // The final score from the totals and the marked cells of the cards in play (free centres
    // excluded).
    static FinalScore ComputeFinalScore(const TQ_DataManager& data, int32_t markingCount);
};
