#include "game/rules/TQ_RulesKernel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

#include "game/rules/InGame_BingoCard.h"
#include "game/rules/InGame_BingoCardInfo.h"
#include "game/rules/TQ_Score.h"
#include "platform/tournament/TournamentLobby.h"

namespace {

using eRandomType = Game_Enum::eRandomType;

constexpr int32_t LETTERS = 5;
constexpr uint32_t NUDGE_ROLLS = 100000;
// The pool's counts, a byte each: byte l (l = 1 … 4) the numbers left in the letters below l (byte 0
// stays 0). Taking a number of letter l lowers the bytes above l.
constexpr uint64_t FULL_POOL = 60ull << 32 | 45ull << 24 | 30ull << 16 | 15ull << 8;
constexpr std::array<uint64_t, 5> TAKE_FROM_LETTER = {0x01010101ull << 8, 0x010101ull << 16, 0x0101ull << 24,
                                                      0x01ull << 32, 0};
constexpr int32_t PER_LETTER = 15;
// The offsets 0 … 14 of a letter's numbers, ascending, four bits each.
constexpr uint64_t ALL_OFFSETS = 0x0EDCBA9876543210ull;
// A line's counter reaches 5 when the line is complete; with 3 added it has its top bit set exactly then.
constexpr uint64_t LINE_ONES = 0x1111111111111ull;  // thirteen lines
constexpr uint64_t COMPLETE_BIAS = 3 * LINE_ONES;
constexpr uint64_t COMPLETE_BITS = 8 * LINE_ONES;
constexpr uint32_t CARD_CELLS = (1u << TQ_RulesKernel::CELLS) - 1u;
constexpr uint32_t MARKABLE_CELLS = CARD_CELLS & ~(1u << TQ_RulesKernel::CENTRE);

static_assert(TQ_RulesKernel::MAX_LUCK == InGame_BingoCardInfo::MAX_LUCK_COUNT);
static_assert(TQ_RulesKernel::CELLS == InGame_BingoCard::CELL_COUNT);
static_assert(TQ_RulesKernel::CENTRE == InGame_BingoCard::CENTRE_INDEX);
static_assert(InGame_BingoCard::LINE_COUNT * 4 <= 64 && InGame_BingoCard::LINE_COUNT == 13);

// Set bits of a 32-bit word without a library call (the baseline instruction set has no popcnt).
int32_t Popcount(uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int32_t>((x * 0x01010101u) >> 24);
}

// The place of the n-th set bit (from 0) of a word that has more than n: a byte at a time, then a
// table within the byte.
constexpr std::array<std::array<uint8_t, 8>, 256> BIT_OF_BYTE = [] {
    std::array<std::array<uint8_t, 8>, 256> table{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
        uint32_t n = 0;
        for (uint8_t bit = 0; bit < 8; ++bit)
            if ((byte >> bit) & 1u) table[byte][n++] = bit;
    }
    return table;
}();

int32_t NthSetBit(uint32_t word, int32_t n) {
    int32_t base = 0;
    for (;; base += 8, word >>= 8) {
        const int32_t inByte = Popcount(word & 0xFFu);
        if (n < inByte) return base + BIT_OF_BYTE[word & 0xFFu][static_cast<size_t>(n)];
        n -= inByte;
    }
}

uint64_t Nibble(uint64_t list, uint64_t at) {
    return (list >> (4 * at)) & 15u;
}

// Removes the entry at `at` and moves the ones above it down, as erasing from an ascending list.
uint64_t EraseNibble(uint64_t list, uint64_t at) {
    const uint64_t below = (uint64_t{1} << (4 * at)) - 1;
    return (list & below) | ((list >> 4) & ~below);
}

// Where `offset` is in an ascending list of offsets that holds it: the lowest nibble equal to it
// (nibbles above the list's end are 0 and can only match above the real entry).
int32_t IndexOfOffset(uint64_t list, int32_t offset) {
    constexpr uint64_t ONES = 0x1111111111111111ull;
    const uint64_t x = list ^ (ONES * static_cast<uint64_t>(offset));
    const uint64_t zero = (x - ONES) & ~x & (8 * ONES);
    return std::countr_zero(zero) / 4;
}

// The letter of the k-th number left: how many of bytes 1 … 4 of `counts` are at most k. Each byte
// of (k | 0x80) - count keeps its top bit exactly when k >= count (both are below 128).
uint64_t LetterOf(uint64_t counts, uint64_t k) {
    constexpr uint64_t BYTES_1_TO_4 = 0x0101010100ull;
    const uint64_t ge = ((k * BYTES_1_TO_4) | (BYTES_1_TO_4 << 7)) - counts;
    return (((ge >> 7) & BYTES_1_TO_4) * 0x01010101ull) >> 32 & 0xFFu;
}

// Line counters are kept biased by 3: a complete line's counter (5 + 3) has its top bit set.
int32_t LinesComplete(uint64_t lineCounts) {
    const uint64_t bits = lineCounts & COMPLETE_BITS;
    return Popcount(static_cast<uint32_t>(bits)) + Popcount(static_cast<uint32_t>(bits >> 32));
}

bool LineComplete(uint64_t lineCounts) {
    return (lineCounts & COMPLETE_BITS) != 0;
}

int32_t CardTypeCount(Game_Enum::ePlayCardType cardType) {
    const auto cards = static_cast<int32_t>(cardType);
    if (cards < 1 || cards > TQ_RulesKernel::MAX_CARDS)
        throw std::invalid_argument("TQ_RulesKernel: a game has 1 or 2 cards, not " + std::to_string(cards));
    return cards;
}

}  // namespace

TQ_RulesKernel::TQ_RulesKernel(Game_Enum::ePlayCardType cardType, float bingoBallTime)
    : _seeded(&SeededStreamTable()),
      _cards(CardTypeCount(cardType)),
      _markBonus(TQ_Score::ComputeSpeedBonus(bingoBallTime, bingoBallTime).bonus) {
    for (int32_t line = 0; line < InGame_BingoCard::LINE_COUNT; ++line)
        for (int32_t cell : InGame_BingoCard::LineCells(line))
            _lineStep[static_cast<size_t>(cell)] += uint64_t{1} << (4 * line);
    for (Card& card : _card) card.cellOf.fill(ABSENT);
    for (int32_t run = 1; run <= BALLS; ++run) {
        const float threshold =
            Game_Constant::RANDOM_DISTRIBUTION_VALUE * static_cast<float>(run) * 100000.0f;
        // The rolls r with threshold > r: every roll is exact in single precision.
        auto rolls = static_cast<uint32_t>(std::min(std::ceil(threshold), static_cast<float>(NUDGE_ROLLS)));
        while (rolls > 0 && !(threshold > static_cast<float>(rolls - 1))) --rolls;
        while (rolls < NUDGE_ROLLS && threshold > static_cast<float>(rolls)) ++rolls;
        _nudgeRolls[static_cast<size_t>(run)] = rolls;  // all of them from the twelfth miss on
    }
}

KernelGameResult TQ_RulesKernel::PlayToFirstLine(uint64_t gameSeed) {
    SetUpGame(gameSeed);
    return DrawToFirstLine();
}

void TQ_RulesKernel::SetUpGame(uint64_t gameSeed) {
    for (int32_t c = 0; c < _cards; ++c) ClearCard(_card[static_cast<size_t>(c)]);
    SeedStreams(gameSeed);
    DrawLuck();
    for (int32_t c = 0; c < _cards; ++c) GenerateCard(_card[static_cast<size_t>(c)]);
    _secondOnly = 0;
    if (_cards > 1)
        for (int32_t cell = 0; cell < CELLS; ++cell) {
            const int8_t number = _card[1].numbers[static_cast<size_t>(cell)];
            if (number >= 0 && _card[0].cellOf[static_cast<size_t>(number)] == ABSENT)
                _secondOnly |= 1u << cell;
        }
    _ballCount = 0;
    _replaced[0] = _replaced[1] = 0;
}

// As TQ_Util::CreatRandom with the match's source: stream i from Range(1000 i, 1000 i + 100).
// Stream i has a hundred possible seeds, 1000 i … 1000 i + 99: the start of each is worked out once.
const TQ_RulesKernel::SeededStreams& TQ_RulesKernel::SeededStreamTable() {
    static const SeededStreams table = [] {
        SeededStreams t;
        for (size_t i = 0; i < t.size(); ++i)
            for (size_t j = 0; j < t[i].size(); ++j) t[i][j] = platform::Pcg32::FromSeed(1000 * i + j);
        return t;
    }();
    return table;
}

void TQ_RulesKernel::SeedStreams(uint64_t gameSeed) {
    auto source =
        platform::Pcg32::FromSeed(gameSeed, platform::tournament::TournamentLobby::MATCH_RANDOM_SEQUENCE);
    for (size_t i = 0; i < _streams.size(); ++i) {
        const auto low = static_cast<int32_t>(1000 * i);
        const int32_t seed = source.Range(low, low + SEEDS_PER_STREAM);
        _streams[i] = (*_seeded)[i][static_cast<size_t>(seed - low)];
    }
}

// As InGame_BingoCardInfo::SetLuck.
void TQ_RulesKernel::DrawLuck() {
    const int32_t count =
        Stream(eRandomType::LUCK_COUNT)
            .Range(InGame_BingoCardInfo::MIN_LUCK_COUNT, InGame_BingoCardInfo::MAX_LUCK_COUNT + 1);
    platform::Pcg32& indices = Stream(eRandomType::LUCK_INDEX);
    _luckMask = 0;
    _luckCount = 0;
    while (_luckCount < count) {
        const int32_t index = indices.Range(0, CELLS);
        const uint32_t bit = 1u << index;
        if (index == CENTRE || (_luckMask & bit) != 0) continue;
        _luckMask |= bit;
        _luckList[static_cast<size_t>(_luckCount++)] = static_cast<int8_t>(index);
    }
}

// As InGame_BingoCard::SetRandomCardNumber: column by column, each cell the k-th number left of
// its letter. Unrolled, so that every bound is a constant.
template <int32_t Letter, int32_t Row>
void TQ_RulesKernel::GenerateCell(platform::Pcg32& stream, Card& card, uint64_t& offsets) {
    constexpr int32_t cell = Letter * 5 + Row;
    if constexpr (cell == CENTRE) {
        card.numbers[cell] = -1;
    } else {
        constexpr int32_t left = PER_LETTER - Row + (Letter * 5 + Row > CENTRE && Letter == 2 ? 1 : 0);
        const int32_t k = stream.Range(0, left);
        const auto at = static_cast<uint64_t>(k);
        const auto number = static_cast<int32_t>(Letter * PER_LETTER + Nibble(offsets, at));
        offsets = EraseNibble(offsets, at);
        card.numbers[cell] = static_cast<int8_t>(number);
        card.cellOf[static_cast<size_t>(number)] = static_cast<uint8_t>(cell);
    }
}

template <int32_t Letter>
void TQ_RulesKernel::GenerateColumn(platform::Pcg32& stream, Card& card) {
    uint64_t offsets = ALL_OFFSETS;
    GenerateCell<Letter, 0>(stream, card, offsets);
    GenerateCell<Letter, 1>(stream, card, offsets);
    GenerateCell<Letter, 2>(stream, card, offsets);
    GenerateCell<Letter, 3>(stream, card, offsets);
    GenerateCell<Letter, 4>(stream, card, offsets);
}

void TQ_RulesKernel::GenerateCard(Card& card) {
    platform::Pcg32 stream = Stream(eRandomType::CREAT_CARD_NUMBER_FOR_LETTER);  // a copy stays in registers
    GenerateColumn<0>(stream, card);
    GenerateColumn<1>(stream, card);
    GenerateColumn<2>(stream, card);
    GenerateColumn<3>(stream, card);
    GenerateColumn<4>(stream, card);
    Stream(eRandomType::CREAT_CARD_NUMBER_FOR_LETTER) = stream;
    card.lineCounts = _lineStep[CENTRE] + COMPLETE_BIAS;
    card.marks = 1u << CENTRE;
}

void TQ_RulesKernel::ClearCard(Card& card) {
    card.cellOf.fill(ABSENT);  // a few wide stores
}

int32_t TQ_RulesKernel::CardNumber(int32_t card, int32_t listIndex) const {
    if (card < 0 || card >= _cards || listIndex < 0 || listIndex >= CELLS)
        throw std::out_of_range("TQ_RulesKernel: no cell " + std::to_string(listIndex) + " on card " +
                                std::to_string(card));
    return _card[static_cast<size_t>(card)].numbers[static_cast<size_t>(listIndex)];
}

KernelGameResult TQ_RulesKernel::DrawToFirstLine() {
    return _cards == 1 ? Draw<1>() : Draw<2>();
}

// The match's draw, ball by ball until a line is complete: the proposal is the k-th number of the
// ascending pool (TQ_DataManager::GetRandomBingoNumber), and a third ball of the same letter in a
// row is redrawn up to three times; a run of balls on no card may then replace it by a card number
// not drawn yet (InGame_MatchCore::GenerateBingoNumber). The state lives in locals so that it stays
// in registers.
template <int32_t Cards>
KernelGameResult TQ_RulesKernel::Draw() {
    platform::Pcg32 balls = Stream(eRandomType::BINGO_NUMBER);
    const platform::Pcg32::State rollStart = Stream(eRandomType::DISTRIBUTION_1).GetState();
    uint64_t rollState = rollStart.state;
    std::array<uint64_t, LETTERS> offsets;  // per letter the offsets left, ascending, four bits each
    offsets.fill(ALL_OFFSETS);
    uint64_t counts = FULL_POOL;
    std::array<int8_t, BALLS> drawn;  // the balls, kept apart from the members while drawing
    std::array<uint64_t, Cards> lineCounts;
    std::array<uint32_t, Cards> marks;
    for (size_t c = 0; c < Cards; ++c) {
        lineCounts[c] = _card[c].lineCounts;
        marks[c] = _card[c].marks;
    }
    // Unsigned 64-bit throughout: no widening between the steps. 5 and 6 are no letter.
    uint64_t lastLetter = 5, repeatedLetter = 6;  // the letter of the last two balls when they share it
    uint64_t missRun = 0;
    int32_t called = -1;
    uint64_t call = 0;
    for (; call < BALLS; ++call) {
        const auto left = static_cast<uint32_t>(BALLS - call);
        uint64_t k = balls.NextBounded(left);  // Range(0, left)
        uint64_t letter = LetterOf(counts, k);
        for (int32_t redraw = 0; letter == repeatedLetter && redraw < 3; ++redraw) {
            k = balls.NextBounded(left);
            letter = LetterOf(counts, k);
        }
        uint64_t at = k - ((counts >> (8 * letter)) & 0xFFu);
        uint64_t number = letter * PER_LETTER + Nibble(offsets[letter], at);
        std::array<uint8_t, Cards> cells;
        for (size_t c = 0; c < Cards; ++c) cells[c] = _card[c].cellOf[number];
        // A ball on no card rolls DISTRIBUTION_1. The roll is worked out either way and kept only
        // then, without a branch: which way a ball goes cannot be guessed.
        const bool miss = (cells[0] & cells[Cards - 1]) == ABSENT;
        const uint64_t keep = 0 - static_cast<uint64_t>(miss);
        platform::Pcg32 rolled;
        rolled.SetState({rollState, rollStart.increment});
        const uint32_t roll = rolled.NextBounded(NUDGE_ROLLS);  // Range(0, NUDGE_ROLLS)
        rollState = (rolled.GetState().state & keep) | (rollState & ~keep);
        missRun = (missRun + 1) & keep;
        if (miss & (roll < _nudgeRolls[missRun])) {
            const int32_t pick = NudgedNumber(marks[0], marks[Cards - 1]);
            if (pick >= 0) {
                number = static_cast<uint64_t>(pick);
                letter = number / PER_LETTER;
                at = static_cast<uint64_t>(
                    IndexOfOffset(offsets[letter], static_cast<int32_t>(number % PER_LETTER)));
                for (size_t c = 0; c < Cards; ++c) cells[c] = _card[c].cellOf[number];
                missRun = 0;
                _replaced[call / 64] |= uint64_t{1} << (call % 64);
            }
        }
        // Commit: the pool loses the number, the letter history gains its letter.
        offsets[letter] = EraseNibble(offsets[letter], at);
        counts -= TAKE_FROM_LETTER[letter];
        repeatedLetter = letter == lastLetter ? letter : 6;
        lastLetter = letter;
        drawn[call] = static_cast<int8_t>(number);
        // Press it on each card; a call on the first card ends the game before the second is pressed.
        lineCounts[0] += _lineStep[cells[0]];
        marks[0] |= 1u << cells[0];
        if (LineComplete(lineCounts[0])) {
            called = 0;
            break;
        }
        if constexpr (Cards > 1) {
            lineCounts[1] += _lineStep[cells[1]];
            marks[1] |= 1u << cells[1];
            if (LineComplete(lineCounts[1])) {
                called = 1;
                break;
            }
        }
    }
    Stream(eRandomType::BINGO_NUMBER) = balls;
    Stream(eRandomType::DISTRIBUTION_1).SetState({rollState, rollStart.increment});
    for (size_t c = 0; c < Cards; ++c) {
        _card[c].lineCounts = lineCounts[c];
        _card[c].marks = marks[c];
    }
    _ballCount = static_cast<int32_t>(called < 0 ? call : call + 1);
    std::copy_n(drawn.begin(), _ballCount, _balls.begin());
    return called < 0 ? KernelGameResult{} : CallBingo(called);
}

// The pick of the nudge: a card number not drawn yet, from DISTRIBUTION_2, in the order of
// InGame_BingoCardInfo::GetCardNumberListExceptBingoBall: card 0's in list order, then card 1's
// that card 0 does not have. Every drawn card number is marked on card 0 and, before the first
// call, on card 1. -1 when every card number is drawn (nothing is drawn from the stream then).
int32_t TQ_RulesKernel::NudgedNumber(uint32_t marks0, uint32_t marks1) {
    const uint32_t first = ~marks0 & MARKABLE_CELLS;
    const uint32_t second = _cards > 1 ? _secondOnly & ~marks1 : 0;
    const auto inFirst = Popcount(first);
    const int32_t count = inFirst + Popcount(second);
    if (count == 0) return -1;
    const int32_t pick = Stream(eRandomType::DISTRIBUTION_2).Range(0, count);
    const size_t card = pick < inFirst ? 0 : 1;
    const int32_t cell = NthSetBit(card == 0 ? first : second, card == 0 ? pick : pick - inFirst);
    return _card[card].numbers[static_cast<size_t>(cell)];
}

// The call claims every complete line of the card.
KernelGameResult TQ_RulesKernel::CallBingo(int32_t card) const {
    KernelGameResult result;
    result.reachedLine = true;
    result.callsToFirstLine = _ballCount;
    result.linesClaimed = LinesComplete(_card[static_cast<size_t>(card)].lineCounts);
    result.playScore = PlayScore(result.linesClaimed);
    result.card = card;
    return result;
}

// Every mark pays 100 and, on the first card pressed for its ball, the full speed bonus; a luck
// cell pays ten times that. The call pays 1000 a line.
int32_t TQ_RulesKernel::PlayScore(int32_t lines) const {
    const auto points = [this](uint32_t marks, int32_t each) {
        return each *
               (Popcount(marks) + (Game_Constant::MULTIPLE_FOR_LUCK - 1) * Popcount(marks & _luckMask));
    };
    int32_t score = TQ_Score::BingoCallPoints(lines, false);
    for (int32_t c = 0; c < _cards; ++c) {
        const Card& card = _card[static_cast<size_t>(c)];
        const uint32_t marks = card.marks & MARKABLE_CELLS;
        uint32_t withBonus = marks;
        if (c > 0) {
            for (uint32_t rest = marks; rest != 0; rest &= rest - 1) {
                const int8_t number = card.numbers[static_cast<size_t>(std::countr_zero(rest))];
                if (_card[0].cellOf[static_cast<size_t>(number)] != ABSENT) withBonus &= ~(rest & -rest);
            }
        }
        score += points(marks, Game_Constant::SCORE_CORRECT_MARKING) + points(withBonus, _markBonus);
    }
    return score;
}
