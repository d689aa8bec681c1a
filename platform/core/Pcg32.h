#pragma once
// The one pseudo-random generator of the code base: PCG32 (XSH-RR output over a 64-bit LCG),
// seeded as the reference pcg32_srandom_r, with Lemire's multiply-and-reject bounded draw. Its
// output is fixed by the algorithm alone, so the same seed gives the same sequence on every build
// and standard library. The game's streams, the tournament stand-in, the bots and the engine-style
// presentation generator (platform::Random) are all instances of it.
#include <cstdint>

namespace platform {

class Pcg32 {
public:
    static constexpr uint64_t MULTIPLIER = 6364136223846793005ull;
    // Stream selector used when a caller does not pick one (Knuth's MMIX increment).
    static constexpr uint64_t DEFAULT_SEQUENCE = 1442695040888963407ull;

    // Seeding as the reference pcg32_srandom_r: any 64-bit seed, any sequence.
    explicit Pcg32(uint64_t seed = 0, uint64_t sequence = DEFAULT_SEQUENCE) { Seed(seed, sequence); }
    inline void Seed(uint64_t seed, uint64_t sequence = DEFAULT_SEQUENCE);

    // The generator every caller of ours uses: the seed goes through SplitMix64 first. Seeds that
    // differ by little (the game's stream seeds are 1000 i plus 0..99, match seeds are often
    // 1, 2, 3) otherwise give visibly related first outputs.
    static Pcg32 FromSeed(uint64_t seed, uint64_t sequence = DEFAULT_SEQUENCE) {
        return Pcg32(SplitMix64(seed), sequence);
    }
    static constexpr uint64_t SplitMix64(uint64_t value);

    inline uint32_t NextUInt32();

    // Uniform in [0, bound); bound must be above 0. Lemire's method: one multiplication per
    // draw, and a draw is rejected only when it falls in the short biased zone.
    inline uint32_t NextBounded(uint32_t bound);

    // Uniform in [min, max); min when max <= min.
    inline int32_t Range(int32_t min, int32_t max);

    // Uniform in [0, 1], both ends included (24-bit resolution).
    float NextFloatInclusive();

    struct State {
        uint64_t state;
        uint64_t increment;
        bool operator==(const State&) const = default;
    };
    State GetState() const { return {_state, _increment}; }
    void SetState(State s) { _state = s.state, _increment = s.increment | 1u; }

private:
    [[noreturn]] static void ThrowZeroBound();

    uint64_t _state = 0;
    uint64_t _increment = 1;
};

// The step and the draws are defined here so that hot loops (the rules kernel draws a few hundred
// times a game) inline them; the results are the same wherever they are compiled.
void Pcg32::Seed(uint64_t seed, uint64_t sequence) {
    _state = 0;
    _increment = (sequence << 1u) | 1u;
    NextUInt32();
    _state += seed;
    NextUInt32();
}

constexpr uint64_t Pcg32::SplitMix64(uint64_t value) {
    uint64_t z = value + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30u)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27u)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31u);
}

uint32_t Pcg32::NextUInt32() {
    const uint64_t old = _state;
    _state = old * MULTIPLIER + _increment;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

uint32_t Pcg32::NextBounded(uint32_t bound) {
    if (bound == 0) ThrowZeroBound();
    uint64_t product = static_cast<uint64_t>(NextUInt32()) * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
        // 2^32 mod bound: the number of low values that would make some results more likely.
        const uint32_t threshold = static_cast<uint32_t>(0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt32()) * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32u);
}

int32_t Pcg32::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    const auto width = static_cast<uint32_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(NextBounded(width)));
}

}  // namespace platform
