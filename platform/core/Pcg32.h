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
    void Seed(uint64_t seed, uint64_t sequence = DEFAULT_SEQUENCE);

    // The generator every caller of ours uses: the seed goes through SplitMix64 first. Seeds that
    // differ by little (the game's stream seeds are 1000 i plus 0..99, match seeds are often
    // 1, 2, 3) otherwise give visibly related first outputs.
    static Pcg32 FromSeed(uint64_t seed, uint64_t sequence = DEFAULT_SEQUENCE);
    static uint64_t SplitMix64(uint64_t value);

    uint32_t NextUInt32();

    // Uniform in [0, bound); bound must be above 0. Lemire's method: one multiplication per
    // draw, and a draw is rejected only when it falls in the short biased zone.
    uint32_t NextBounded(uint32_t bound);

    // Uniform in [min, max); min when max <= min.
    int32_t Range(int32_t min, int32_t max);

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
    uint64_t _state = 0;
    uint64_t _increment = 1;
};

}  // namespace platform
