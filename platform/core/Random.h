#pragma once
// The platform's shared random generator, engine style: Random::Range(int, int) draws from
// [min, max), Random::Range(float, float) and Random::value() from [min, max] and [0, 1].
//
// It serves presentation only (utility helpers, tween shakes, vibration-pattern choice). The game's
// own decisions never come from here: they use the seeded match streams.
//
// The generator is platform::Pcg32 on a sequence of its own. One generator per thread; each thread
// starts from the same fixed seed, and the in-game controller reseeds it from the match seed at the
// start of every match, so nothing of one match's presentation carries over into the next.
#include <cstdint>

#include "platform/core/Pcg32.h"

namespace platform {

class Random {
public:
    static constexpr uint64_t START_SEED = 0x853c49e6748fea9bULL;
    static constexpr uint64_t SEQUENCE = 0xda3e39cb94b95bdbULL;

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
};

}  // namespace platform
