#pragma once
// The rules alone, played as fast as they run: a headless game that seeds the fifteen streams,
// chooses the luck cells, generates the cards and draws balls under the same-letter rule and the
// nudge towards card numbers, exactly as the game does for the same match seed, pressing every
// drawn card number at once and calling bingo as soon as a line is complete. Used by the benchmark
// and by bingo-sim's kernel mode; TQ_ReferenceKernel plays the same games with the game's own
// classes and is what this one is checked against.
//
// It keeps its own copy of the streams (seeded and drawn as TQ_Util's are) and bit boards of the
// cards: a cell's mark adds one to a packed counter of each line through it, so a complete line is
// one addition and one mask test. Nothing is allocated per game, and each object is independent of
// every thread's match data.
#include <array>
#include <cstdint>
#include <span>

#include "game/rules/Game_Constant.h"
#include "game/rules/Game_Enum.h"
#include "platform/core/Pcg32.h"

struct KernelGameResult {
    bool reachedLine = false;
    int32_t callsToFirstLine = 0;  // balls drawn when the first line was complete
    int32_t linesClaimed = 0;      // lines the first bingo call claimed
    int32_t playScore = 0;         // the running score after that call
    int32_t card = -1;             // the card that was called
};

class TQ_RulesKernel {
public:
    static constexpr int32_t MAX_CARDS = 2;
    static constexpr int32_t CELLS = 25;
    static constexpr int32_t CENTRE = 12;
    static constexpr int32_t BALLS = Game_Constant::MAX_BINGO_BALL_NUMBER_COUNT;
    static constexpr int32_t MAX_LUCK = 10;

    explicit TQ_RulesKernel(Game_Enum::ePlayCardType cardType = Game_Enum::ePlayCardType::Card1,
                            float bingoBallTime = 2.0f);

    // The game of match seed `gameSeed`: the stream seeds come from the platform's per-match source
    // for that seed, so luck cells, cards and balls are those of the match with that seed.
    KernelGameResult PlayToFirstLine(uint64_t gameSeed);
    // Its two halves: seeding, luck cells and cards; then the draws up to the first bingo call.
    void SetUpGame(uint64_t gameSeed);
    KernelGameResult DrawToFirstLine();

    // What the last game set up and drew.
    int32_t CardCount() const { return _cards; }
    // The zero-based number of a cell (list index = letter × 5 + row); -1 for the free centre.
    int32_t CardNumber(int32_t card, int32_t listIndex) const;
    std::span<const int8_t> LuckIndices() const {
        return {_luckList.data(), static_cast<size_t>(_luckCount)};
    }
    // Committed balls in order; whether the nudge replaced the proposal of each.
    std::span<const int8_t> Balls() const { return {_balls.data(), static_cast<size_t>(_ballCount)}; }
    bool Replaced(int32_t call) const {
        return (_replaced[static_cast<size_t>(call) / 64] >> (call % 64)) & 1u;
    }

private:
    using eRandomType = Game_Enum::eRandomType;
    static constexpr uint8_t ABSENT = 31;  // the cell of a number not on a card: 31 & i != 31 for any cell i

    struct Card {
        std::array<int8_t, CELLS> numbers{};
        std::array<uint8_t, 128>
            cellOf{};             // number → cell, ABSENT when not on it (cleared in 16-byte stores)
        uint64_t lineCounts = 0;  // four bits a line: its marked cells plus 3
        uint32_t marks = 0;       // bit i: cell i marked (bit 31 collects misses)
    };

    static constexpr int32_t STREAMS = static_cast<int32_t>(eRandomType::MAX);
    static constexpr int32_t SEEDS_PER_STREAM = 100;
    using SeededStreams = std::array<std::array<platform::Pcg32, SEEDS_PER_STREAM>, STREAMS>;
    static const SeededStreams& SeededStreamTable();

    platform::Pcg32& Stream(eRandomType type) { return _streams[static_cast<size_t>(type)]; }
    void SeedStreams(uint64_t gameSeed);
    void DrawLuck();
    void GenerateCard(Card& card);
    template <int32_t Letter>
    static void GenerateColumn(platform::Pcg32& stream, Card& card);
    template <int32_t Letter, int32_t Row>
    static void GenerateCell(platform::Pcg32& stream, Card& card, uint64_t& offsets);
    void ClearCard(Card& card);
    template <int32_t Cards>
    KernelGameResult Draw();
    int32_t NudgedNumber(uint32_t marks0, uint32_t marks1);
    KernelGameResult CallBingo(int32_t card) const;
    int32_t PlayScore(int32_t lines) const;

    const SeededStreams* _seeded;
    std::array<platform::Pcg32, STREAMS> _streams;
    std::array<uint64_t, 32> _lineStep{};  // cell → one in the counter of each line through it
    // Run of misses → rolls below which the nudge replaces the ball (the game's single-precision
    // threshold, as whole numbers).
    std::array<uint32_t, BALLS + 1> _nudgeRolls{};
    std::array<Card, MAX_CARDS> _card{};
    int32_t _cards;
    int32_t _markBonus;        // the full speed bonus of a mark on the newest ball
    uint32_t _secondOnly = 0;  // cells of card 1 whose numbers card 0 does not have
    uint32_t _luckMask = 0;
    std::array<int8_t, MAX_LUCK> _luckList{};
    int32_t _luckCount = 0;
    std::array<int8_t, BALLS> _balls{};
    int32_t _ballCount = 0;
    uint64_t _replaced[2]{};
};
