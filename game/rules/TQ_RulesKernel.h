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
#include <vector>

#include "game/rules/Game_Constant.h"
#include "game/rules/Game_Enum.h"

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
    std::vector<int8_t> Balls() const;
    bool Replaced(int32_t call) const {
        return (_replaced[static_cast<size_t>(call) / 64] >> (call % 64)) & 1u;
    }

private:
    static constexpr uint8_t ABSENT = 31;  // the cell of a ball not on a card: 31 & i != 31 for any cell i
    static constexpr int32_t LETTERS = 5;

    // Balls are known by a code while drawn, 16 × letter + the offset within the letter, so that
    // finding one takes no multiplication.
    static constexpr uint8_t FREE = 0xFF;  // the code of the free centre
    struct Card {
        std::array<uint8_t, CELLS> codes{};
        std::array<uint8_t, 128> cellOf{};  // code → cell, ABSENT when not on it (cleared in 16-byte stores)
        uint64_t lineCounts = 0;            // four bits a line: its marked cells plus 3
        uint32_t marks = 0;                 // bit i: cell i marked
    };

    // The streams a kernel game draws from, by their place in the seeding order.
    enum Used : uint8_t { BALL, CARD, LUCK_COUNT, LUCK_INDEX, ROLL, PICK, USED };
    static constexpr int32_t SEEDS_PER_STREAM = 100;
    // Every stream's state after seeding, for each of its hundred seeds (they share one increment).
    using SeededStreams = std::array<std::array<uint64_t, SEEDS_PER_STREAM>, USED>;
    static const SeededStreams& SeededStreamTable();

    // A ball drawn out of the inner loop (its roll was not a plain one): its code, letter, its letter's list
    // and where in it it is.
    struct Ball {
        uint32_t code = 0, letter = 0, shift = 0;
        uint64_t list = 0;
    };

    // The DISTRIBUTION_1 rolls are drawn ahead: rollOut[rollAt] is the next roll's output, and a
    // zero after the last one written makes its product look like a rejection. ROLL_BLOCK are
    // written at the start and when they are used up; NUDGE_TOP_UP more at a nudge while fewer
    // than ROLL_BLOCK would then be ahead, so that a game seldom uses them up (a branch no
    // predictor guesses) and never has more than ROLL_BLOCK ahead.
    static constexpr uint32_t ROLL_BLOCK = 16;
    static constexpr uint32_t NUDGE_TOP_UP = 6;
    // A game's draw; balls by balls left.
    struct DrawState {
        std::array<uint32_t, BALLS + ROLL_BLOCK + 1> rollOut;  // a roll a ball at most, and those ahead
        uint64_t rollState;                                    // the stream after what was drawn ahead
        uint64_t rollAt;
        uint64_t rollEnd;  // the rolls written ahead: rollOut[rollEnd] is the zero after them
        std::array<uint64_t, LETTERS> offsets;  // per letter the offsets left, ascending, four bits each
        uint32_t counts;                        // byte j: the numbers left in letters 0 … j (j = 0 … 3)
        std::array<uint8_t, BALLS + 1> codes;
        std::array<uint64_t, 2> lineCounts;
        // The letter of the last two balls when they share it, else 8 + the last ball's letter, so
        // that its low three bits are that letter (6, no letter, before the first ball).
        uint32_t repeatedLetter;
        uint32_t missRun;
        uint64_t left;
    };
    // Why the inner loop stopped: a complete line, a roll that needs more than its product.
    enum class Stop : uint8_t { COMPLETE, ROLL };

    void SeedStreams(uint64_t gameSeed);
    void SeedStreamsOneByOne(uint64_t gameSeed);
    void DrawLuck();
    template <int32_t Which>
    void GenerateCard();
    template <int32_t Letter, int32_t Row>
    static void GenerateCell(uint64_t& stream, uint64_t multiplier, uint64_t increment, Card& card,
                             uint64_t& offsets, uint64_t& onCard);
    template <int32_t Cards>
    KernelGameResult Draw();
    template <int32_t Cards>
    bool Commit(uint64_t letter, uint64_t take, uint64_t cell0, uint64_t cell1, uint64_t& counts,
                uint64_t& repeatedLetter, uint64_t& lineCounts0, uint64_t& lineCounts1, uint64_t& marks0,
                uint64_t& marks1);
    template <int32_t Cards>
    bool NudgeInLoop(uint64_t left, uint64_t marks0, uint64_t marks1, uint64_t& code, uint64_t& letter,
                     uint64_t& list, uint64_t& shift, uint64_t& cell0, uint64_t& cell1, uint64_t& take);
    template <int32_t Cards>
    bool SlowBall(DrawState& st);
    template <uint32_t Count>
    static void WriteRolls(DrawState& st);
    template <int32_t Cards>
    bool CommitBall(DrawState& st, const Ball& ball);
    template <int32_t Cards>
    bool Nudge(Ball& ball, DrawState& st);
    KernelGameResult CallBingo(int32_t card) const;
    int32_t PlayScore(int32_t lines) const;

    // The generator's multiplier and increment, and the counters' complete bits, read from memory
    // in the inner loop (see BallDraw).
    std::array<uint64_t, 3> _constants;
    const SeededStreams* _seeded;
    std::array<uint64_t, USED> _stream{};  // the states of the streams drawn from
    // By cell, ABSENT included: one in the counter of each line through it; its bit in a card's marks.
    std::array<uint64_t, 32> _lineStep{};
    std::array<uint32_t, 32> _cellBit{};
    std::array<uint64_t, LETTERS> _offCards{};        // by letter: bit o set when offset o is on no card
    std::array<uint64_t, LETTERS> _takeFromLetter{};  // what a ball of the letter takes from the counts
    // Run of misses → the roll's 64-bit product below which the nudge replaces the ball (the game's
    // single-precision threshold as a whole number, shifted up 32 bits; 0 for no miss).
    std::array<uint64_t, BALLS + 1> _nudgeBelow{};
    std::array<Card, MAX_CARDS> _card{};
    DrawState _draw;
    int32_t _cards;
    int32_t _markBonus;        // the full speed bonus of a mark on the newest ball
    uint32_t _secondOnly = 0;  // cells of card 1 whose numbers card 0 does not have
    uint32_t _luckMask = 0;
    std::array<int8_t, MAX_LUCK> _luckList{};
    int32_t _luckCount = 0;
    int32_t _ballCount = 0;
    uint64_t _replaced[2]{};
};
