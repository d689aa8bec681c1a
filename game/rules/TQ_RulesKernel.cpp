#include "game/rules/TQ_RulesKernel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/rules/InGame_BingoCard.h"
#include "game/rules/InGame_BingoCardInfo.h"
#include "game/rules/TQ_Score.h"
#include "platform/core/Pcg32.h"
#include "platform/tournament/TournamentLobby.h"

namespace {

using eRandomType = Game_Enum::eRandomType;

constexpr uint32_t NUDGE_ROLLS = 100000;
constexpr uint32_t PER_LETTER = 15;
// The offsets 0 … 14 of a letter's numbers, ascending, four bits each.
constexpr uint64_t ALL_OFFSETS = 0x0EDCBA9876543210ull;
// The pool's counts, a byte each: byte j (j = 0 … 3) the numbers left in the letters up to j.
constexpr uint32_t FULL_POOL = 60u << 24 | 45u << 16 | 30u << 8 | 15u;
constexpr uint32_t BYTE_ONES = 0x01010101u;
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

// The generator of platform::Pcg32 on a bare state: every stream of a game is seeded with the
// default sequence, so all share one increment; the match's seed source has its own.
constexpr uint64_t MULTIPLIER = platform::Pcg32::MULTIPLIER;
constexpr uint64_t INCREMENT = (platform::Pcg32::DEFAULT_SEQUENCE << 1u) | 1u;
constexpr uint64_t SOURCE_INCREMENT =
    (platform::tournament::TournamentLobby::MATCH_RANDOM_SEQUENCE << 1u) | 1u;

// A value the compiler has to take as unknown, so that it keeps it in a register rather than
// writing a 64-bit constant out again at each use (one instruction each time). It adds no
// instruction and changes no result.
template <class T>
T InRegister(T value) {
    asm("" : "+r"(value));
    return value;
}

constexpr uint32_t Output(uint64_t old) {
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    return std::rotr(xorShifted, static_cast<int>(old >> 59u));
}

// One draw before the rejection test: the output times the bound (its high half is the result,
// its low half decides whether it is kept), the state stepped.
template <uint64_t Increment = INCREMENT>
uint64_t Product(uint64_t& state, uint32_t bound) {
    const uint64_t product = static_cast<uint64_t>(Output(state)) * bound;
    state = state * MULTIPLIER + Increment;
    return product;
}

uint64_t Redraw(uint64_t& state, uint64_t product, uint32_t bound) {
    const uint32_t threshold = (0u - bound) % bound;
    while (static_cast<uint32_t>(product) < threshold) product = Product(state, bound);
    return product;
}

// Pcg32::NextBounded(bound) on a bare state.
uint32_t Bounded(uint64_t& state, uint32_t bound) {
    uint64_t product = Product(state, bound);
    if (static_cast<uint32_t>(product) < bound) [[unlikely]]
        product = Redraw(state, product, bound);
    return static_cast<uint32_t>(product >> 32u);
}

// The same with a constant bound: the threshold is known, so one comparison decides.
template <uint32_t Bound>
uint32_t Bounded(uint64_t& state) {
    constexpr uint32_t THRESHOLD = (0u - Bound) % Bound;
    uint64_t product = Product(state, Bound);
    if (static_cast<uint32_t>(product) < THRESHOLD) [[unlikely]]
        product = Redraw(state, product, Bound);
    return static_cast<uint32_t>(product >> 32u);
}

// The same with the generator's constants passed in registers (see InRegister).
template <uint32_t Bound>
uint32_t Bounded(uint64_t& state, uint64_t multiplier, uint64_t increment) {
    constexpr uint32_t THRESHOLD = (0u - Bound) % Bound;
    uint64_t product = static_cast<uint64_t>(Output(state)) * Bound;
    state = state * multiplier + increment;
    if (static_cast<uint32_t>(product) < THRESHOLD) [[unlikely]]
        product = Redraw(state, product, Bound);
    return static_cast<uint32_t>(product >> 32u);
}

// Pcg32::NextBounded(bound) on the outputs `next` gives.
template <class Next>
uint32_t Lemire(uint32_t bound, Next&& next) {
    for (;;) {
        const uint64_t product = static_cast<uint64_t>(next()) * bound;
        if (static_cast<uint32_t>(product) >= bound || static_cast<uint32_t>(product) >= (0u - bound) % bound)
            return static_cast<uint32_t>(product >> 32u);
    }
}

// The generator's next `count` outputs written ahead into out[0 … count-1]; the state after them.
uint64_t WriteOutputs(uint64_t state, uint32_t* out, uint64_t count) {
    const uint64_t multiplier = InRegister(MULTIPLIER), increment = InRegister(INCREMENT);
    for (uint64_t i = 0; i < count; ++i) {
        out[i] = Output(state);
        state = state * multiplier + increment;
    }
    return state;
}

// Set bits of a 32-bit word without a library call (the baseline instruction set has no popcnt).
int32_t Popcount(uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return static_cast<int32_t>((x * BYTE_ONES) >> 24);
}

// Byte j: the set bits in bytes 0 … j of the word (its top byte is the whole count).
uint32_t BytePrefixCounts(uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return x * BYTE_ONES;
}

// For bytes that are all below 128: a one in the low bit of each byte j with n >= bytes[j].
// Bytes that rise from byte 0 upwards give ones in bytes 0 … m-1 only, m of them.
uint32_t BytesAtMost(uint32_t bytes, uint32_t n) {
    return ((((n * BYTE_ONES) | (0x80u * BYTE_ONES)) - bytes) >> 7) & BYTE_ONES;
}

uint32_t CountOfOnes(uint32_t byteOnes) {
    return (byteOnes * BYTE_ONES) >> 24;
}

// The numbers left in the letters below `letter`, from the pool's counts by shifts: a byte stored
// with every ball and read back at the next would put a store and a load on its chain.
uint64_t LeftBelow(uint64_t counts, uint64_t letter) {
    return ((counts << 8u) >> (8 * letter)) & 0xFFu;
}

// A ball's draw, Range(0, left), in 64-bit words throughout (nothing is widened between steps).
// The generator's constants come from memory (`constants`): as operands of the multiplication and
// the addition they take no instruction of their own, where an immediate takes one each time.
uint64_t BallDraw(uint64_t& state, uint64_t left, const uint64_t* constants) {
    uint64_t product = static_cast<uint64_t>(Output(state)) * left;
    state = state * constants[0] + constants[1];
    if (static_cast<uint32_t>(product) < left) [[unlikely]]
        product = Redraw(state, product, static_cast<uint32_t>(left));
    return product >> 32u;
}

// The place of the n-th set bit (from 0) within a byte.
constexpr std::array<std::array<uint8_t, 8>, 256> BIT_OF_BYTE = [] {
    std::array<std::array<uint8_t, 8>, 256> table{};
    for (uint32_t byte = 0; byte < 256; ++byte) {
        uint32_t n = 0;
        for (uint8_t bit = 0; bit < 8; ++bit)
            if ((byte >> bit) & 1u) table[byte][n++] = bit;
    }
    return table;
}();

// The place of the n-th set bit (from 0) of a word that has more than n, given its prefix counts:
// the byte it is in, then a table within the byte. No branch: which byte cannot be guessed.
uint32_t NthSetBit(uint32_t word, uint32_t prefix, uint32_t n) {
    const uint32_t byte = CountOfOnes(BytesAtMost(prefix, n));
    const auto before = static_cast<uint32_t>((static_cast<uint64_t>(prefix) << 8u) >> (8 * byte)) & 0xFFu;
    return 8 * byte + BIT_OF_BYTE[(word >> (8 * byte)) & 0xFFu][n - before];
}

uint32_t Nibble(uint64_t list, uint32_t shift) {
    return static_cast<uint32_t>(list >> shift) & 15u;
}

// Removes the entry at bit `shift` (four times its place) and moves the ones above it down, as
// erasing from an ascending list: the entries from there up are taken from the list moved down.
uint64_t EraseNibble(uint64_t list, uint32_t shift) {
    const uint64_t above = ~uint64_t{0} << shift;
    return list ^ ((list ^ (list >> 4u)) & above);
}

// Where `offset` is in an ascending list of offsets that holds it: the lowest nibble equal to it
// (nibbles above the list's end are 0 and can only match above the real entry).
uint32_t IndexOfOffset(uint64_t list, uint32_t offset) {
    constexpr uint64_t ONES = 0x1111111111111111ull;
    const uint64_t x = list ^ (ONES * offset);
    const uint64_t zero = (x - ONES) & ~x & (8 * ONES);
    return static_cast<uint32_t>(std::countr_zero(zero)) / 4;
}

constexpr uint32_t NumberOf(uint32_t code) {
    return code / 16 * PER_LETTER + code % 16;
}

// Line counters are kept biased by 3: a complete line's counter (5 + 3) has its top bit set.
// The complete lines' bits, one a nibble, are summed into the top line's nibble by one
// multiplication (at most 13: no carry out of it).
int32_t LinesComplete(uint64_t lineCounts) {
    const uint64_t ones = (lineCounts & COMPLETE_BITS) >> 3u;
    return static_cast<int32_t>(((ones * LINE_ONES) >> 48u) & 15u);
}

int32_t CardTypeCount(Game_Enum::ePlayCardType cardType) {
    const auto cards = static_cast<int32_t>(cardType);
    if (cards < 1 || cards > TQ_RulesKernel::MAX_CARDS)
        throw std::invalid_argument("TQ_RulesKernel: a game has 1 or 2 cards, not " + std::to_string(cards));
    return cards;
}

// The seeding order's place of each stream the kernel draws from.
constexpr std::array<eRandomType, 6> USED_TYPES = {
    eRandomType::BINGO_NUMBER,   eRandomType::CREAT_CARD_NUMBER_FOR_LETTER,
    eRandomType::LUCK_COUNT,     eRandomType::LUCK_INDEX,
    eRandomType::DISTRIBUTION_1, eRandomType::DISTRIBUTION_2};
// The streams after the last one used are seeded too, but nothing drawn for them matters here.
constexpr int32_t SEEDED = static_cast<int32_t>(eRandomType::DISTRIBUTION_2) + 1;

}  // namespace

TQ_RulesKernel::TQ_RulesKernel(Game_Enum::ePlayCardType cardType, float bingoBallTime)
    : _constants{MULTIPLIER, INCREMENT, COMPLETE_BITS},
      _seeded(&SeededStreamTable()),
      _cards(CardTypeCount(cardType)),
      _markBonus(TQ_Score::ComputeSpeedBonus(bingoBallTime, bingoBallTime).bonus) {
    for (int32_t line = 0; line < InGame_BingoCard::LINE_COUNT; ++line)
        for (int32_t cell : InGame_BingoCard::LineCells(line))
            _lineStep[static_cast<size_t>(cell)] += uint64_t{1} << (4 * line);
    for (uint32_t cell = 0; cell < CELLS; ++cell) _cellBit[cell] = 1u << cell;
    // A ball of letter l lowers the counts of the letters from l up.
    for (uint32_t letter = 0; letter < LETTERS; ++letter)
        _takeFromLetter[letter] = BYTE_ONES & static_cast<uint32_t>(~uint64_t{0} << (8 * letter));
    for (Card& card : _card) card.cellOf.fill(ABSENT);
    for (int32_t run = 1; run <= BALLS; ++run) {
        const float threshold =
            Game_Constant::RANDOM_DISTRIBUTION_VALUE * static_cast<float>(run) * 100000.0f;
        // The rolls r with threshold > r: every roll is exact in single precision.
        auto rolls = static_cast<uint32_t>(std::min(std::ceil(threshold), static_cast<float>(NUDGE_ROLLS)));
        while (rolls > 0 && !(threshold > static_cast<float>(rolls - 1))) --rolls;
        while (rolls < NUDGE_ROLLS && threshold > static_cast<float>(rolls)) ++rolls;
        // roll < rolls exactly when the roll's product is below rolls · 2^32; all of them from the
        // twelfth miss on.
        _nudgeBelow[static_cast<size_t>(run)] = static_cast<uint64_t>(rolls) << 32u;
    }
}

KernelGameResult TQ_RulesKernel::PlayToFirstLine(uint64_t gameSeed) {
    SetUpGame(gameSeed);
    return DrawToFirstLine();
}

void TQ_RulesKernel::SetUpGame(uint64_t gameSeed) {
    SeedStreams(gameSeed);
    DrawLuck();
    GenerateCard<0>();
    _secondOnly = 0;
    if (_cards > 1) GenerateCard<1>();
    _ballCount = 0;
    _replaced[0] = _replaced[1] = 0;
}

// As TQ_Util::CreatRandom with the match's source: stream i from Range(1000 i, 1000 i + 100).
// Stream i has a hundred possible seeds, 1000 i … 1000 i + 99: the start of each is worked out once.
const TQ_RulesKernel::SeededStreams& TQ_RulesKernel::SeededStreamTable() {
    static const SeededStreams table = [] {
        SeededStreams t;
        for (size_t u = 0; u < t.size(); ++u) {
            const auto i = static_cast<uint64_t>(USED_TYPES[u]);
            for (size_t j = 0; j < t[u].size(); ++j) {
                const platform::Pcg32 stream = platform::Pcg32::FromSeed(1000 * i + j);
                t[u][j] = stream.GetState().state;
                if (stream.GetState().increment != INCREMENT)
                    throw std::logic_error("TQ_RulesKernel: a stream with its own increment");
            }
        }
        return t;
    }();
    return table;
}

// The source's thirteen draws that matter (the last two streams are seeded after every stream the
// kernel uses), with the rejection tested once for all: when any draw would have been drawn again
// (about once in 3 million games) the seeding is done draw by draw instead.
void TQ_RulesKernel::SeedStreams(uint64_t gameSeed) {
    uint64_t source =
        platform::Pcg32::FromSeed(gameSeed, platform::tournament::TournamentLobby::MATCH_RANDOM_SEQUENCE)
            .GetState()
            .state;
    constexpr uint32_t THRESHOLD = (0u - SEEDS_PER_STREAM) % SEEDS_PER_STREAM;
    std::array<uint32_t, SEEDED> seed;
    bool redrawn = false;
    // In a register, the bound is one multiplication a draw rather than three additions.
    const auto bound = InRegister(static_cast<uint32_t>(SEEDS_PER_STREAM));
    for (size_t i = 0; i < seed.size(); ++i) {
        const uint64_t product = Product<SOURCE_INCREMENT>(source, bound);
        redrawn |= static_cast<uint32_t>(product) < THRESHOLD;
        seed[i] = static_cast<uint32_t>(product >> 32u);
    }
    if (redrawn) [[unlikely]]
        return SeedStreamsOneByOne(gameSeed);
    for (size_t u = 0; u < USED; ++u) _stream[u] = (*_seeded)[u][seed[static_cast<size_t>(USED_TYPES[u])]];
}

void TQ_RulesKernel::SeedStreamsOneByOne(uint64_t gameSeed) {
    auto source =
        platform::Pcg32::FromSeed(gameSeed, platform::tournament::TournamentLobby::MATCH_RANDOM_SEQUENCE);
    std::array<int32_t, SEEDED> seed;
    for (size_t i = 0; i < seed.size(); ++i) {
        const auto low = static_cast<int32_t>(1000 * i);
        seed[i] = source.Range(low, low + SEEDS_PER_STREAM) - low;
    }
    for (size_t u = 0; u < USED; ++u)
        _stream[u] = (*_seeded)[u][static_cast<size_t>(seed[static_cast<size_t>(USED_TYPES[u])])];
}

// As InGame_BingoCardInfo::SetLuck: indices drawn until `count` distinct cells other than the
// centre are chosen. Every draw is written at the list's end, which moves on only for a new cell.
void TQ_RulesKernel::DrawLuck() {
    constexpr uint32_t MIN = InGame_BingoCardInfo::MIN_LUCK_COUNT;
    constexpr uint32_t MAX = InGame_BingoCardInfo::MAX_LUCK_COUNT;
    const uint32_t count = MIN + Bounded<MAX + 1 - MIN>(_stream[LUCK_COUNT]);
    uint64_t indices = _stream[LUCK_INDEX];
    const uint64_t multiplier = InRegister(MULTIPLIER), increment = InRegister(INCREMENT);
    uint32_t taken = 1u << CENTRE;
    uint32_t n = 0;
    do {
        const uint32_t index = Bounded<CELLS>(indices, multiplier, increment);
        const uint32_t bit = 1u << index;
        _luckList[n] = static_cast<int8_t>(index);
        n += (taken & bit) == 0 ? 1u : 0u;
        taken |= bit;
    } while (n < count);
    _stream[LUCK_INDEX] = indices;
    _luckMask = taken & ~(1u << CENTRE);
    _luckCount = static_cast<int32_t>(n);
}

// As InGame_BingoCard::SetRandomCardNumber: column by column, each cell the k-th number left of
// its letter. Unrolled, so that every bound is a constant.
template <int32_t Letter, int32_t Row>
void TQ_RulesKernel::GenerateCell(uint64_t& stream, uint64_t multiplier, uint64_t increment, Card& card,
                                  uint64_t& offsets, uint64_t& onCard) {
    constexpr int32_t cell = Letter * 5 + Row;
    if constexpr (cell == CENTRE) {
        card.codes[cell] = FREE;
    } else {
        constexpr uint32_t left = PER_LETTER - Row + (cell > CENTRE && Letter == 2 ? 1 : 0);
        const uint32_t shift = 4 * Bounded<left>(stream, multiplier, increment);
        const uint32_t offset = Nibble(offsets, shift);
        offsets = EraseNibble(offsets, shift);
        onCard |= uint64_t{1} << offset;
        card.codes[cell] = static_cast<uint8_t>(Letter * 16 + offset);
        card.cellOf[Letter * 16 + offset] = static_cast<uint8_t>(cell);
    }
}

template <int32_t Which>
void TQ_RulesKernel::GenerateCard() {
    Card& card = _card[Which];
    card.cellOf.fill(ABSENT);  // a few wide stores
    uint64_t stream = _stream[CARD];
    const uint64_t multiplier = InRegister(MULTIPLIER), increment = InRegister(INCREMENT);
    [&]<int32_t... Letter>(std::integer_sequence<int32_t, Letter...>) {
        (
            [&] {
                uint64_t offsets = ALL_OFFSETS, onCard = 0;
                GenerateCell<Letter, 0>(stream, multiplier, increment, card, offsets, onCard);
                GenerateCell<Letter, 1>(stream, multiplier, increment, card, offsets, onCard);
                GenerateCell<Letter, 2>(stream, multiplier, increment, card, offsets, onCard);
                GenerateCell<Letter, 3>(stream, multiplier, increment, card, offsets, onCard);
                GenerateCell<Letter, 4>(stream, multiplier, increment, card, offsets, onCard);
                _offCards[Letter] = (Which == 0 ? ~uint64_t{0} : _offCards[Letter]) & ~onCard;
            }(),
            ...);
    }
    (std::make_integer_sequence<int32_t, LETTERS>{});
    _stream[CARD] = stream;
    card.lineCounts = _lineStep[CENTRE] + COMPLETE_BIAS;
    card.marks = 1u << CENTRE;
    if constexpr (Which == 1) {
        uint32_t secondOnly = 0;
        for (uint32_t cell = 0; cell < CELLS; ++cell) {
            const uint8_t code = card.codes[cell];
            const bool onFirst = code == FREE || _card[0].cellOf[code] != ABSENT;
            secondOnly |= (onFirst ? 0u : 1u) << cell;
        }
        _secondOnly = secondOnly;
    }
}

int32_t TQ_RulesKernel::CardNumber(int32_t card, int32_t listIndex) const {
    if (card < 0 || card >= _cards || listIndex < 0 || listIndex >= CELLS)
        throw std::out_of_range("TQ_RulesKernel: no cell " + std::to_string(listIndex) + " on card " +
                                std::to_string(card));
    const uint8_t code = _card[static_cast<size_t>(card)].codes[static_cast<size_t>(listIndex)];
    return code == FREE ? -1 : static_cast<int32_t>(NumberOf(code));
}

std::vector<int8_t> TQ_RulesKernel::Balls() const {
    std::vector<int8_t> balls;
    for (int32_t call = 0; call < _ballCount; ++call)
        balls.push_back(static_cast<int8_t>(NumberOf(_draw.codes[static_cast<size_t>(BALLS - call)])));
    return balls;
}

KernelGameResult TQ_RulesKernel::DrawToFirstLine() {
    return _cards == 1 ? Draw<1>() : Draw<2>();
}

// The next `Count` rolls written ahead after those written, and the zero after them.
template <uint32_t Count>
[[gnu::always_inline]] inline void TQ_RulesKernel::WriteRolls(DrawState& st) {
    st.rollState = WriteOutputs(st.rollState, &st.rollOut[st.rollEnd], Count);
    st.rollEnd += Count;
    st.rollOut[st.rollEnd] = 0;
}

// The match's draw, ball by ball until a line is complete: the proposal is the k-th number of the
// ascending pool (TQ_DataManager::GetRandomBingoNumber), and a third ball of the same letter in a
// row is redrawn up to three times; a run of balls on no card may then replace it by a card number
// not drawn yet (InGame_MatchCore::GenerateBingoNumber).
//
// The inner loop draws every ball, a nudged one included, but one whose roll needs more than its
// product (the end of the rolls drawn ahead, or a roll drawn again). Its state is in locals that
// are dead outside it, so that it stays in registers; what it leaves is done out of line. The
// DISTRIBUTION_1 stream's state after a game is not kept.
template <int32_t Cards>
KernelGameResult TQ_RulesKernel::Draw() {
    DrawState& st = _draw;  // a member: the inner loop reaches it as it reaches the cards
    st.rollState = _stream[ROLL];
    st.rollEnd = 0;
    WriteRolls<ROLL_BLOCK>(st);
    st.rollAt = 0;
    st.offsets.fill(ALL_OFFSETS);
    st.counts = FULL_POOL;
    st.lineCounts = {_card[0].lineCounts, _card[Cards - 1].lineCounts};
    st.repeatedLetter = 6;
    st.missRun = 0;
    st.left = BALLS;
    // 75 balls complete every line, so a line ends the game before the pool is empty.
    for (;;) {
        uint64_t left = st.left, rollAt = st.rollAt, balls = _stream[BALL];
        uint64_t counts = st.counts, repeatedLetter = st.repeatedLetter, missRun = st.missRun;
        uint64_t lineCounts0 = st.lineCounts[0], lineCounts1 = st.lineCounts[1];
        uint64_t marks0 = _card[0].marks, marks1 = _card[Cards - 1].marks;
        Stop stop;
        for (;; --left) {
            // A ball on no card takes the next roll: its product is worked out first, for every
            // ball, and the roll kept only for a miss, without a branch (which way a ball goes
            // cannot be guessed). A hit resets the run, and a run of none nudges nothing.
            const uint64_t roll = static_cast<uint64_t>(st.rollOut[rollAt]) * NUDGE_ROLLS;
            if (static_cast<uint32_t>(roll) < NUDGE_ROLLS) [[unlikely]] {
                stop = Stop::ROLL;
                break;
            }
            uint64_t k = BallDraw(balls, left, _constants.data());  // Range(0, left)
            uint64_t lower = BytesAtMost(static_cast<uint32_t>(counts), static_cast<uint32_t>(k));
            uint64_t letter = CountOfOnes(static_cast<uint32_t>(lower));
            if (letter == repeatedLetter) [[unlikely]] {
                for (int32_t redraw = 0; letter == repeatedLetter && redraw < 3; ++redraw) {
                    k = BallDraw(balls, left, _constants.data());
                    lower = BytesAtMost(static_cast<uint32_t>(counts), static_cast<uint32_t>(k));
                    letter = CountOfOnes(static_cast<uint32_t>(lower));
                }
            }
            uint64_t list = st.offsets[letter];
            uint64_t shift = 4 * (k - LeftBelow(counts, letter));
            uint64_t code = letter * 16 + Nibble(list, static_cast<uint32_t>(shift));
            // Whether the ball is on no card comes from its letter's mask, and whether a miss would
            // be nudged from the last ball's run, so that the branch waits for no table by cell.
            const uint64_t miss = InRegister((_offCards[letter] >> (code % 16)) & 1u);
            const uint64_t nudgeIfMiss = (roll - _nudgeBelow[missRun + 1]) >> 63u;  // roll < threshold
            uint64_t cell0 = _card[0].cellOf[code], cell1 = _card[Cards - 1].cellOf[code];
            uint64_t take = BYTE_ONES ^ lower;
            rollAt += miss;
            missRun = (missRun + 1) & (0 - miss);
            if ((miss & nudgeIfMiss) != 0) [[unlikely]] {
                if (NudgeInLoop<Cards>(left, marks0, marks1, code, letter, list, shift, cell0, cell1, take))
                    missRun = 0;
                // A nudge is a branch no predictor guesses already: the rolls are topped up there,
                // so that the loop seldom runs out of them (a second such branch).
                if (st.rollEnd < rollAt + ROLL_BLOCK - NUDGE_TOP_UP) WriteRolls<NUDGE_TOP_UP>(st);
            }
            st.codes[left] = static_cast<uint8_t>(code);
            st.offsets[letter] = EraseNibble(list, static_cast<uint32_t>(shift));
            // The letters below the ball's keep their counts: what the ball takes is the ones
            // `lower` lacks, with no load on the counts' chain from one ball to the next.
            if (Commit<Cards>(letter, take, cell0, cell1, counts, repeatedLetter, lineCounts0, lineCounts1,
                              marks0, marks1)) [[unlikely]] {
                stop = Stop::COMPLETE;
                break;
            }
        }
        st.left = left, st.rollAt = rollAt, _stream[BALL] = balls;
        st.counts = static_cast<uint32_t>(counts), st.repeatedLetter = static_cast<uint32_t>(repeatedLetter);
        st.missRun = static_cast<uint32_t>(missRun);
        st.lineCounts[0] = lineCounts0, _card[0].marks = static_cast<uint32_t>(marks0);
        if constexpr (Cards > 1)
            st.lineCounts[1] = lineCounts1, _card[1].marks = static_cast<uint32_t>(marks1);
        if (stop == Stop::COMPLETE) break;
        if (stop == Stop::ROLL && st.rollAt == st.rollEnd) {
            WriteRolls<ROLL_BLOCK>(st);  // the rolls drawn ahead are used up: the next ones
            continue;
        }
        if (SlowBall<Cards>(st)) break;
        --st.left;
    }
    const uint64_t last = st.left;
    const int32_t called = (st.lineCounts[0] & COMPLETE_BITS) != 0 ? 0 : 1;
    if (Cards > 1 && called == 0) {
        const uint32_t cell1 = _card[1].cellOf[st.codes[last]];
        st.lineCounts[1] -= _lineStep[cell1];
        _card[1].marks &= ~_cellBit[cell1];
    }
    for (size_t c = 0; c < Cards; ++c) _card[c].lineCounts = st.lineCounts[c];
    _ballCount = static_cast<int32_t>(BALLS + 1 - last);
    return CallBingo(called);
}

// The letter history gains the ball's letter (kept in the low three bits of `repeatedLetter`, so
// that no list of letters is stored and read back), the pool's counts lose `take` (its letter's
// list has lost the ball already), each card's marks and line counters gain it; true when a card
// has a complete line. A call on the first card ends the game before the second is pressed (undone
// after the draw).
template <int32_t Cards>
bool TQ_RulesKernel::Commit(uint64_t letter, uint64_t take, uint64_t cell0, uint64_t cell1, uint64_t& counts,
                            uint64_t& repeatedLetter, uint64_t& lineCounts0, uint64_t& lineCounts1,
                            uint64_t& marks0, uint64_t& marks1) {
    counts -= take;
    // The letter when the last ball had it too, else 8 more (no letter): arithmetic, not a branch.
    repeatedLetter = letter + 8 * static_cast<uint64_t>(letter != (repeatedLetter & 7u));
    lineCounts0 += _lineStep[cell0];
    marks0 |= _cellBit[cell0];
    if constexpr (Cards > 1) {
        lineCounts1 += _lineStep[cell1];
        marks1 |= _cellBit[cell1];
    }
    return ((Cards > 1 ? lineCounts0 | lineCounts1 : lineCounts0) & _constants[2]) != 0;
}

// The nudge inside the inner loop, a branch on the straight path rather than a way out of the loop
// and back (its stores and loads of the loop's state): the ball becomes a card number not drawn
// yet (see Nudge), its letter, list, place, cells and take from the counts with it. False when
// every card number is drawn. The pick repeats Nudge's on purpose: one shared helper moved the
// loop's values among the registers and cost 3 % of the kernel; the reference kernel's tests hold
// the two to the same draws.
template <int32_t Cards>
[[gnu::always_inline]] inline bool TQ_RulesKernel::NudgeInLoop(uint64_t left, uint64_t marks0,
                                                               uint64_t marks1, uint64_t& code,
                                                               uint64_t& letter, uint64_t& list,
                                                               uint64_t& shift, uint64_t& cell0,
                                                               uint64_t& cell1, uint64_t& take) {
    const uint32_t first = ~static_cast<uint32_t>(marks0) & MARKABLE_CELLS;
    const uint32_t second = Cards > 1 ? _secondOnly & ~static_cast<uint32_t>(marks1) : 0;
    const uint32_t firstPrefix = BytePrefixCounts(first);
    const uint32_t secondPrefix = BytePrefixCounts(second);
    const uint32_t inFirst = firstPrefix >> 24;
    const uint32_t count = inFirst + (secondPrefix >> 24);
    if (count == 0) return false;
    const uint32_t pick = Bounded(_stream[PICK], count);  // Range(0, count)
    if constexpr (Cards == 1) {
        const uint32_t cell = NthSetBit(first, firstPrefix, pick);
        code = _card[0].codes[cell];
        cell0 = cell1 = cell;
    } else {
        const bool onFirst = pick < inFirst;
        const uint32_t cell = NthSetBit(onFirst ? first : second, onFirst ? firstPrefix : secondPrefix,
                                        onFirst ? pick : pick - inFirst);
        code = _card[onFirst ? 0 : 1].codes[cell];
        cell0 = _card[0].cellOf[code];
        cell1 = _card[1].cellOf[code];
    }
    letter = code / 16;
    list = _draw.offsets[letter];
    shift = 4 * IndexOfOffset(list, static_cast<uint32_t>(code % 16));
    take = _takeFromLetter[letter];
    const uint64_t call = BALLS - left;
    _replaced[call / 64] |= uint64_t{1} << (call % 64);
    return true;
}

template <int32_t Cards>
bool TQ_RulesKernel::CommitBall(DrawState& st, const Ball& ball) {
    st.offsets[ball.letter] = EraseNibble(ball.list, ball.shift);
    st.codes[st.left] = static_cast<uint8_t>(ball.code);
    uint64_t counts = st.counts, repeatedLetter = st.repeatedLetter;
    uint64_t marks0 = _card[0].marks, marks1 = _card[Cards - 1].marks;
    const bool complete = Commit<Cards>(ball.letter, _takeFromLetter[ball.letter], _card[0].cellOf[ball.code],
                                        _card[Cards - 1].cellOf[ball.code], counts, repeatedLetter,
                                        st.lineCounts[0], st.lineCounts[1], marks0, marks1);
    _card[0].marks = static_cast<uint32_t>(marks0);
    if constexpr (Cards > 1) _card[1].marks = static_cast<uint32_t>(marks1);
    st.counts = static_cast<uint32_t>(counts), st.repeatedLetter = static_cast<uint32_t>(repeatedLetter);
    return complete;
}

// A ball whose roll the inner loop left, drawn the match's way. True when a card has a complete
// line.
template <int32_t Cards>
[[gnu::noinline]] bool TQ_RulesKernel::SlowBall(DrawState& st) {
    const auto left = static_cast<uint32_t>(st.left);
    uint32_t k = Bounded(_stream[BALL], left);
    uint32_t letter = CountOfOnes(BytesAtMost(st.counts, k));
    for (int32_t redraw = 0; letter == st.repeatedLetter && redraw < 3; ++redraw) {
        k = Bounded(_stream[BALL], left);
        letter = CountOfOnes(BytesAtMost(st.counts, k));
    }
    Ball ball;
    ball.letter = letter;
    ball.list = st.offsets[letter];
    ball.shift = 4 * (k - static_cast<uint32_t>(LeftBelow(st.counts, letter)));
    ball.code = letter * 16 + Nibble(ball.list, ball.shift);
    if ((_card[0].cellOf[ball.code] & _card[Cards - 1].cellOf[ball.code]) != ABSENT) {
        st.missRun = 0;
    } else {
        const uint32_t roll = Lemire(NUDGE_ROLLS, [&] {
            if (st.rollAt == st.rollEnd) WriteRolls<ROLL_BLOCK>(st);
            return st.rollOut[st.rollAt++];
        });
        if (roll < _nudgeBelow[++st.missRun] >> 32u) Nudge<Cards>(ball, st);
    }
    return CommitBall<Cards>(st, ball);
}

// The nudge: a card number not drawn yet replaces the ball, from DISTRIBUTION_2, in the order of
// InGame_BingoCardInfo::GetCardNumberListExceptBingoBall: card 0's in list order, then card 1's
// that card 0 does not have. Every drawn card number is marked on card 0 and, before the first
// call, on card 1. It ends the run of misses. False, and nothing drawn, when every card number is
// drawn.
template <int32_t Cards>
bool TQ_RulesKernel::Nudge(Ball& ball, DrawState& st) {
    const uint32_t first = ~_card[0].marks & MARKABLE_CELLS;
    const uint32_t second = Cards > 1 ? _secondOnly & ~_card[1].marks : 0;
    const uint32_t firstPrefix = BytePrefixCounts(first);
    const uint32_t secondPrefix = BytePrefixCounts(second);
    const uint32_t inFirst = firstPrefix >> 24;
    const uint32_t count = inFirst + (secondPrefix >> 24);
    if (count == 0) return false;
    const uint32_t pick = Bounded(_stream[PICK], count);  // Range(0, count)
    if constexpr (Cards == 1) {
        ball.code = _card[0].codes[NthSetBit(first, firstPrefix, pick)];
    } else {
        const bool onFirst = pick < inFirst;
        const uint32_t cell = NthSetBit(onFirst ? first : second, onFirst ? firstPrefix : secondPrefix,
                                        onFirst ? pick : pick - inFirst);
        ball.code = _card[onFirst ? 0 : 1].codes[cell];
    }
    ball.letter = ball.code / 16;
    ball.list = st.offsets[ball.letter];
    ball.shift = 4 * IndexOfOffset(ball.list, ball.code % 16);
    st.missRun = 0;
    const uint64_t call = BALLS - st.left;
    _replaced[call / 64] |= uint64_t{1} << (call % 64);
    return true;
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
        // Card 1's marks on numbers card 0 also has were paid their bonus there.
        const uint32_t withBonus = c == 0 ? marks : marks & _secondOnly;
        score += points(marks, Game_Constant::SCORE_CORRECT_MARKING) + points(withBonus, _markBonus);
    }
    return score;
}
