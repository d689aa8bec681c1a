#pragma once
// The short-lived pop-ups of play, each taken from the pool and returned when its animation ends:
// the add-score text (or the oops face for a loss), the points a pick scored over each cell it
// marked, the add-bingo count, the speed-bonus text over a ball and the added-time marker.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Node.h"

class InGame_Pool;

class InGame_EffectPopups final : public platform::Component {
public:
    static constexpr const char* ADD_SCORE = "AddScoreInfo";
    static constexpr const char* ADD_BINGO = "AddBingoInfo";
    static constexpr const char* SPEED_TEXT = "SpeedTextInfo";
    static constexpr const char* ADD_TIME = "AddTimeInfo";
    static constexpr float POPUP_TIME = 0.8f;

    struct Parts {
        platform::Node* addScoreAnchor = nullptr;
        platform::Node* addBingoAnchor = nullptr;
        platform::Node* addTimeAnchor = nullptr;
        platform::Node* cellScoreLayer = nullptr;  // over the cards
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    void SetPool(InGame_Pool* pool) { _pool = pool; }

    // "+1,234" for add >= 0; for a loss the oops face shows the plain number (-30).
    void SpawnAddScore(int32_t add);
    // "+100" (or "+1,000" on a luck cell) rising over `cell`: what a golden-ball, joker or cannon
    // pick scored there.
    void SpawnCellScore(const platform::Node& cell, int32_t points);
    // The bingo count in digit sprites, or the no-bingo face for 0; centred on `anchor` when given.
    void SpawnAddBingo(int32_t lines, platform::Node* anchor = nullptr);
    void SpawnSpeedText(platform::Node& anchor, int32_t speedBonusType);
    void SpawnAddTime(int32_t seconds);

    // The texts a pop-up of these kinds shows (tests and drivers read them).
    static std::string AddScoreText(int32_t add);
    static std::string AddScoreOopsText(int32_t add);
    // The digit sprites of a bingo count: a tens digit only above 9.
    static std::vector<std::string> BingoDigitSprites(int32_t lines);

    // A short scale pop on any node (count texts).
    static void PlayPop(platform::Node& node);

    // Pop-ups spawned so far (all kinds).
    int32_t SpawnCount() const { return _spawnCount; }

private:
    platform::Node* Spawn(const char* name, platform::Node& parent);
    void RiseAndReturn(platform::Node& node, float rise);

    Parts _parts;
    InGame_Pool* _pool = nullptr;
    int32_t _spawnCount = 0;
};
