#pragma once
// The platform's shared random generator, engine style: Random::Range(int, int) draws from
// [min, max), Random::Range(float, float) and Random::value() from [min, max] and [0, 1].
//
// It serves presentation only (utility helpers, tween shakes, vibration-pattern choice). The game's
// own decisions never come from here: they use the seeded match streams.
//
// Algorithm (fixed, so a seed gives the same numbers on every standard library): PCG32, the
// "XSH RR" output of a 64-bit linear congruential generator (multiplier 6364136223846793005), seeded
// as the reference pcg32_srandom(seed, sequence). Bounded integers use Lemire's multiply-and-reject
// draw, which is unbiased. One generator per thread; each thread starts from the same fixed seed, so
// a headless run repeats exactly unless the front end reseeds it.
#include <cstdint>

namespace platform {

class Pcg32 {
public:
    static constexpr uint64_t DEFAULT_SEED = 0x853c49e6748fea9bULL;
    static constexpr uint64_t DEFAULT_SEQUENCE = 0xda3e39cb94b95bdbULL;

    Pcg32() { Seed(DEFAULT_SEED, DEFAULT_SEQUENCE); }
    explicit Pcg32(uint64_t seed, uint64_t sequence = DEFAULT_SEQUENCE) { Seed(seed, sequence); }

    void Seed(uint64_t seed, uint64_t sequence = DEFAULT_SEQUENCE);
    uint32_t NextUInt();
    // Uniform in [0, bound); bound 0 gives 0.
    uint32_t Below(uint32_t bound);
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

class Random {
public:
    // Restarts this thread's generator from `seed`.
    static void InitState(uint64_t seed);
    // [min, max); min when they are equal. With min > max the result lies in (max, min], as engines do.
    static int Range(int min, int max);
    // [min, max], both ends included.
    static float Range(float min, float max);
    // [0, 1], both ends included.
    static float value();

    static Pcg32& Generator();
    static Pcg32::State GetState() { return Generator().GetState(); }
    static void SetState(Pcg32::State s) { Generator().SetState(s); }
    // Back to the fixed start seed (tests).
    static void ResetForTests() { Generator().Seed(Pcg32::DEFAULT_SEED, Pcg32::DEFAULT_SEQUENCE); }
};

}  // namespace platform
