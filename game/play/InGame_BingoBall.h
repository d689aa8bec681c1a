#pragma once
// One drawn ball in the feed's row: its number and letter, its timer, the wind mark, and its
// steps along the row (grow in at the right, slide left, shrink away after five newer balls).
#include <array>
#include <cstdint>

#include "game/rules/Game_Enum.h"
#include "platform/core/Math.h"
#include "platform/ui/Node.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
class InGame_BingoBallInfo;
class InGame_BingoBallTimeBar;

class InGame_BingoBall final : public platform::Component {
public:
    static constexpr float STEP_TIME = 0.5f;
    static constexpr float GROWN_SCALE = 1.2f;
    static constexpr float FIRST_STEP_X = -130.0f;
    static constexpr float STEP_X = -112.0f;
    static constexpr float STEP_X_OFFSET = -18.0f;
    static constexpr int32_t LEAVE_STEP = 5;

    struct Parts {
        InGame_BingoBallTimeBar* timeBar = nullptr;
        platform::Image* background = nullptr;
        platform::Text* letterText = nullptr;
        platform::Text* numberText = nullptr;
        platform::Node* windMark = nullptr;
        platform::Node* speedTextAnchor = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // Shows `number`; with a timer for a called ball, without one for the items' ball images.
    void SetBall(InGame_BingoBallInfo* feed, int32_t number, bool useTimer);
    // One step along the row.
    void NextAni();
    // The speed-bonus text of a type >= 1 above the ball.
    void SpawnSpeedTextInfo(int32_t speedBonusType);
    // Back to the pool.
    void Despawn();
    // The feed is going away: the ball's animations stop and it no longer calls back. A pooled
    // ball can outlive the feed that spawned it.
    void ForgetFeed();

    int32_t GetNumber() const { return _number; }
    Game_Enum::eBingoLetter bingoLetter = Game_Enum::eBingoLetter::None;
    int32_t GetAniCount() const { return _aniCount; }
    InGame_BingoBallTimeBar* GetTimeBar() const { return _parts.timeBar; }
    // Pays its speed bonus once: after a correct mark, growing in starts no timer.
    bool HasPaidBonus() const { return _bonusPaid; }
    void SetPaidBonus() { _bonusPaid = true; }
    bool IsGrownIn() const { return _grownIn; }
    void SetWindMark(bool shown);
    bool IsWindMarkShown() const;

    // Letter colours of the number text, B to O.
    static const std::array<platform::Color, 5> colorNumber;

private:
    void OnGrownIn();
    void OnLeft();

    Parts _parts;
    InGame_BingoBallInfo* _feed = nullptr;
    int32_t _number = -1;
    int32_t _aniCount = 0;
    bool _bonusPaid = false;
    bool _grownIn = false;
};
