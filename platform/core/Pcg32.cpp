#include "platform/core/Pcg32.h"

#include <stdexcept>

namespace platform {

void Pcg32::ThrowZeroBound() {
    throw std::invalid_argument("Pcg32::NextBounded: bound must be above 0");
}

float Pcg32::NextFloatInclusive() {
    const uint32_t bits = NextUInt32() >> 8u;  // 24 bits: every value is exact in a float
    return static_cast<float>(static_cast<double>(bits) / 16777215.0);
}

}  // namespace platform
