/*
 * Holds one Pcg32 per thread, built on first use, from which the integer and float draws take
 * their numbers. Seeding sets only the calling thread's generator, and the registered reset puts
 * it back to the start seed.
 */
#include "platform/core/Random.h"

#include "platform/core/ThreadServices.h"

namespace platform {

Pcg32& Random::Generator() {
    thread_local Pcg32 generator(START_SEED, SEQUENCE);
    return generator;
}

void Random::InitState(uint64_t seed) {
    Generator().Seed(seed, SEQUENCE);
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    if (min < max) {
        // Widened first, since max - min can overflow an int.
        auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(static_cast<int64_t>(min) + Generator().NextBounded(span));
    }
    // Range(5, 2) has span 3, draws 0 to 2 and returns 3 to 5.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
    return static_cast<int>(static_cast<int64_t>(max) + 1 + Generator().NextBounded(span));
}

float Random::Range(float min, float max) {
    float t = Generator().NextFloatInclusive();
    // This form gives exactly min at 0 and exactly max at 1.
    return min * (1.0f - t) + max * t;
}

float Random::value() {
    return Generator().NextFloatInclusive();
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.Random",
                                              [] { Random::InitState(Random::START_SEED); }};
}  // namespace

}  // namespace platform
