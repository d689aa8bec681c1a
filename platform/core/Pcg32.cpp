#include "platform/core/Pcg32.h"

#include <stdexcept>

namespace platform {

void Pcg32::Seed(uint64_t seed, uint64_t sequence) {
    _state = 0;
    _increment = (sequence << 1u) | 1u;
    NextUInt32();
    _state += seed;
    NextUInt32();
}

Pcg32 Pcg32::FromSeed(uint64_t seed, uint64_t sequence) {
    return Pcg32(SplitMix64(seed), sequence);
}

uint64_t Pcg32::SplitMix64(uint64_t value) {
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
    if (bound == 0) throw std::invalid_argument("Pcg32::NextBounded: bound must be above 0");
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

float Pcg32::NextFloatInclusive() {
    const uint32_t bits = NextUInt32() >> 8u;  // 24 bits: every value is exact in a float
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

}  // namespace platform
