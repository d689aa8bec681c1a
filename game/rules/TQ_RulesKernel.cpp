#include "game/rules/TQ_RulesKernel.h"

#include <bit>
#include <stdexcept>
#include <string>

#include "game/rules/InGame_BingoCard.h"
#include "game/rules/InGame_BingoCardInfo.h"
#include "game/rules/TQ_Score.h"
#include "platform/tournament/TournamentLobby.h"

namespace {

using eRandomType = Game_Enum::eRandomType;

constexpr int32_t LETTERS = 5;
constexpr int32_t PER_LETTER = 15;
// The offsets 0 … 14 of a letter's numbers, ascending, four bits each.
constexpr uint64_t ALL_OFFSETS = 0x0EDCBA9876543210ull;
// A line's counter reaches 5 when the line is complete; adding 3 sets its top bit exactly then.
constexpr uint64_t LINE_ONES = 0x1111111111111ull;  // thirteen lines
constexpr uint64_t COMPLETE_BIAS = 3 * LINE_ONES;
constexpr uint64_t COMPLETE_BITS = 8 * LINE_ONES;
constexpr uint32_t CARD_CELLS = (1u << TQ_RulesKernel::CELLS) - 1u;
constexpr uint32_t MARKABLE_CELLS = CARD_CELLS & ~(1u << TQ_RulesKernel::CENTRE);

static_assert(TQ_RulesKernel::MAX_LUCK == InGame_BingoCardInfo::MAX_LUCK_COUNT);
static_assert(TQ_RulesKernel::CELLS == InGame_BingoCard::CELL_COUNT);
static_assert(TQ_RulesKernel::CENTRE == InGame_BingoCard::CENTRE_INDEX);
static_assert(InGame_BingoCard::LINE_COUNT * 4 <= 64 && InGame_BingoCard::LINE_COUNT == 13);

int32_t Nibble(uint64_t list, int32_t at) {
    return static_cast<int32_t>((list >> (4 * at)) & 15u);
}

// Removes the entry at `at` and moves the ones above it down, as erasing from an ascending list.
uint64_t EraseNibble(uint64_t list, int32_t at) {
    const uint64_t below = (uint64_t{1} << (4 * at)) - 1;
    return (list & below) | ((list >> 4) & ~below);
}

int32_t CardTypeCount(Game_Enum::ePlayCardType cardType) {
    const auto cards = static_cast<int32_t>(cardType);
    if (cards < 1 || cards > TQ_RulesKernel::MAX_CARDS)
        throw std::invalid_argument("TQ_RulesKernel: a game has 1 or 2 cards, not " + std::to_string(cards));
    return cards;
}

}  // namespace

TQ_RulesKernel::TQ_RulesKernel(Game_Enum::ePlayCardType cardType, float bingoBallTime)
    : _cards(CardTypeCount(cardType)),
      _markBonus(TQ_Score::ComputeSpeedBonus(bingoBallTime, bingoBallTime).bonus) {
    for (int32_t line = 0; line < InGame_BingoCard::LINE_COUNT; ++line)
        for (int32_t cell : InGame_BingoCard::LineCells(line))
            _lineStep[static_cast<size_t>(cell)] += uint64_t{1} << (4 * line);
    for (Card& card : _card) card.cellOf.fill(ABSENT);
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
    for (int32_t letter = 0; letter < LETTERS; ++letter) {
        _pool.offsets[static_cast<size_t>(letter)] = ALL_OFFSETS;
        _pool.before[static_cast<size_t>(letter)] = letter * PER_LETTER;
    }
    _pool.size = BALLS;
    _pool.drawn[0] = _pool.drawn[1] = 0;
    _lastLetter = -1;
    _letterBeforeLast = -2;
    _missRun = 0;
    _ballCount = 0;
    _replaced[0] = _replaced[1] = 0;
}

// As TQ_Util::CreatRandom with the match's source: stream i from Range(1000 i, 1000 i + 100).
void TQ_RulesKernel::SeedStreams(uint64_t gameSeed) {
    auto source =
        platform::Pcg32::FromSeed(gameSeed, platform::tournament::TournamentLobby::MATCH_RANDOM_SEQUENCE);
    for (size_t i = 0; i < _streams.size(); ++i) {
        const auto low = static_cast<int32_t>(1000 * i);
        const int32_t seed = source.Range(low, low + 100);
        _streams[i] = platform::Pcg32::FromSeed(static_cast<uint64_t>(static_cast<int64_t>(seed)));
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
// its letter.
void TQ_RulesKernel::GenerateCard(Card& card) {
    platform::Pcg32& stream = Stream(eRandomType::CREAT_CARD_NUMBER_FOR_LETTER);
    for (int32_t letter = 0; letter < LETTERS; ++letter) {
        uint64_t offsets = ALL_OFFSETS;
        int32_t left = PER_LETTER;
        for (int32_t cell = letter * 5; cell < letter * 5 + 5; ++cell) {
            if (cell == CENTRE) {
                card.numbers[static_cast<size_t>(cell)] = -1;
                continue;
            }
            const int32_t k = stream.Range(0, left--);
            const int32_t number = letter * PER_LETTER + Nibble(offsets, k);
            offsets = EraseNibble(offsets, k);
            card.numbers[static_cast<size_t>(cell)] = static_cast<int8_t>(number);
            card.cellOf[static_cast<size_t>(number)] = static_cast<uint8_t>(cell);
        }
    }
    card.lineCounts = _lineStep[CENTRE];
    card.marks = 1u << CENTRE;
}

void TQ_RulesKernel::ClearCard(Card& card) {
    for (int8_t number : card.numbers)
        if (number >= 0) card.cellOf[static_cast<size_t>(number)] = ABSENT;
}

int32_t TQ_RulesKernel::CardNumber(int32_t card, int32_t listIndex) const {
    if (card < 0 || card >= _cards || listIndex < 0 || listIndex >= CELLS)
        throw std::out_of_range("TQ_RulesKernel: no cell " + std::to_string(listIndex) + " on card " +
                                std::to_string(card));
    return _card[static_cast<size_t>(card)].numbers[static_cast<size_t>(listIndex)];
}

KernelGameResult TQ_RulesKernel::DrawToFirstLine() {
    for (;;) {
        const int32_t number = DrawBall();
        if (number < 0) return {};
        for (int32_t c = 0; c < _cards; ++c) {
            Card& card = _card[static_cast<size_t>(c)];
            const uint8_t cell = card.cellOf[static_cast<size_t>(number)];
            card.lineCounts += _lineStep[cell];
            card.marks |= 1u << cell;
            // A call on the first card ends the game before the second is pressed.
            if (LineComplete(card.lineCounts)) return CallBingo(c);
        }
    }
}

// As the match's draw: the proposal under the same-letter rule, which a run of balls on no card may
// replace by a card number not drawn yet.
int32_t TQ_RulesKernel::DrawBall() {
    int32_t letter = 0;
    int32_t at = 0;
    const int32_t candidate = ProposeBall(letter, at);
    if (candidate < 0) return -1;
    if (OnCard(candidate)) {
        _missRun = 0;
        CommitBall(candidate, letter, at);
        return candidate;
    }
    ++_missRun;
    const int32_t roll = Stream(eRandomType::DISTRIBUTION_1).Range(0, 100000);
    const float threshold =
        Game_Constant::RANDOM_DISTRIBUTION_VALUE * static_cast<float>(_missRun) * 100000.0f;
    if (threshold > static_cast<float>(roll)) {
        std::array<int8_t, MAX_CARDS * CELLS> numbers{};
        const int32_t count = CardNumbersNotDrawn(numbers);
        if (count > 0) {
            const int32_t pick =
                numbers[static_cast<size_t>(Stream(eRandomType::DISTRIBUTION_2).Range(0, count))];
            _missRun = 0;
            _replaced[static_cast<size_t>(_ballCount) / 64] |= uint64_t{1} << (_ballCount % 64);
            CommitBall(pick, pick / PER_LETTER, PoolIndexInLetter(pick));
            return pick;
        }
    }
    CommitBall(candidate, letter, at);
    return candidate;
}

// As TQ_DataManager::GetRandomBingoNumber: the k-th number of the ascending pool; a third ball of
// the same letter in a row is redrawn up to three times.
int32_t TQ_RulesKernel::ProposeBall(int32_t& letter, int32_t& at) {
    if (_pool.size == 0) return -1;
    platform::Pcg32& stream = Stream(eRandomType::BINGO_NUMBER);
    const std::array<int32_t, 5>& before = _pool.before;
    for (int32_t redraws = 0;; ++redraws) {
        const int32_t k = stream.Range(0, _pool.size);
        const int32_t l = (k >= before[1]) + (k >= before[2]) + (k >= before[3]) + (k >= before[4]);
        if (l == _lastLetter && l == _letterBeforeLast && redraws < 3) continue;
        letter = l;
        at = k - before[static_cast<size_t>(l)];
        return l * PER_LETTER + Nibble(_pool.offsets[static_cast<size_t>(l)], at);
    }
}

bool TQ_RulesKernel::OnCard(int32_t number) const {
    // Only a number on neither card has every bit of ABSENT in both cells.
    const auto n = static_cast<size_t>(number);
    return (_card[0].cellOf[n] & _card[1].cellOf[n]) != ABSENT;
}

// As InGame_BingoCardInfo::GetCardNumberListExceptBingoBall: card 0's numbers in list order, then
// card 1's that card 0 does not have, leaving out the drawn ones.
int32_t TQ_RulesKernel::CardNumbersNotDrawn(std::array<int8_t, MAX_CARDS * CELLS>& numbers) const {
    int32_t count = 0;
    for (int32_t c = 0; c < _cards; ++c) {
        for (int8_t number : _card[static_cast<size_t>(c)].numbers) {
            if (number < 0 || Drawn(number)) continue;
            if (c > 0 && _card[0].cellOf[static_cast<size_t>(number)] != ABSENT) continue;
            numbers[static_cast<size_t>(count++)] = number;
        }
    }
    return count;
}

int32_t TQ_RulesKernel::PoolIndexInLetter(int32_t number) const {
    const int32_t letter = number / PER_LETTER;
    const int32_t offset = number % PER_LETTER;
    const uint64_t offsets = _pool.offsets[static_cast<size_t>(letter)];
    int32_t at = 0;
    while (Nibble(offsets, at) != offset) ++at;
    return at;
}

void TQ_RulesKernel::CommitBall(int32_t number, int32_t letter, int32_t at) {
    uint64_t& offsets = _pool.offsets[static_cast<size_t>(letter)];
    offsets = EraseNibble(offsets, at);
    for (int32_t l = 1; l < LETTERS; ++l) _pool.before[static_cast<size_t>(l)] -= l > letter ? 1 : 0;
    --_pool.size;
    _pool.drawn[number / 64] |= uint64_t{1} << (number % 64);
    _letterBeforeLast = _lastLetter;
    _lastLetter = letter;
    _balls[static_cast<size_t>(_ballCount++)] = static_cast<int8_t>(number);
}

bool TQ_RulesKernel::LineComplete(uint64_t lineCounts) {
    return ((lineCounts + COMPLETE_BIAS) & COMPLETE_BITS) != 0;
}

// The call claims every complete line of the card.
KernelGameResult TQ_RulesKernel::CallBingo(int32_t card) const {
    KernelGameResult result;
    result.reachedLine = true;
    result.callsToFirstLine = _ballCount;
    result.linesClaimed =
        std::popcount((_card[static_cast<size_t>(card)].lineCounts + COMPLETE_BIAS) & COMPLETE_BITS);
    result.playScore = PlayScore(result.linesClaimed);
    result.card = card;
    return result;
}

// Every mark pays 100 and, on the first card pressed for its ball, the full speed bonus; a luck
// cell pays ten times that. The call pays 1000 a line.
int32_t TQ_RulesKernel::PlayScore(int32_t lines) const {
    const auto points = [this](uint32_t marks, int32_t each) {
        return each * (std::popcount(marks) +
                       (Game_Constant::MULTIPLE_FOR_LUCK - 1) * std::popcount(marks & _luckMask));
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
