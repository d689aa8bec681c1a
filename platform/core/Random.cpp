#include "platform/core/Random.h"

namespace platform {

void Pcg32::Seed(uint64_t seed, uint64_t sequence) {
    _state = 0;
    _increment = (sequence << 1u) | 1u;
    NextUInt();
    _state += seed;
    NextUInt();
}

uint32_t Pcg32::NextUInt() {
    uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _increment;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((0u - rot) & 31u));
}

uint32_t Pcg32::Below(uint32_t bound) {
    if (bound == 0) return 0;
    uint64_t m = static_cast<uint64_t>(NextUInt()) * bound;
    auto low = static_cast<uint32_t>(m);
    if (low < bound) {
        // Reject the few products that would favour the lower values.
        uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * bound;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32u);
}

float Pcg32::NextFloatInclusive() {
    uint32_t bits = NextUInt() >> 8u;  // 24 bits: every value is exact in a float
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

Pcg32& Random::Generator() {
    thread_local Pcg32 generator;
    return generator;
}

void Random::InitState(uint64_t seed) { Generator().Seed(seed, Pcg32::DEFAULT_SEQUENCE); }

int Random::Range(int min, int max) {
    if (min == max) return min;
    if (min < max) {
        auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(static_cast<int64_t>(min) + Generator().Below(span));
    }
    auto span = static_cast<uint32_t>(static_cast<int64_t>(min) - max);
    return static_cast<int>(static_cast<int64_t>(max) + 1 + Generator().Below(span));
}

float Random::Range(float min, float max) {
    float t = Generator().NextFloatInclusive();
    // This form gives exactly min at 0 and exactly max at 1.
    return min * (1.0f - t) + max * t;
}

float Random::value() { return Generator().NextFloatInclusive(); }

}  // namespace platform
