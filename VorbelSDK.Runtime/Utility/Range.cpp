/*
 * Gives a pair of floats index access, text and a hash that agrees with its equality.
 */
#include "VorbelSDK.Runtime/Utility/Range.h"

#include <bit>
#include <stdexcept>

#include "VorbelSDK.Runtime/Utility/TextFormat.h"

namespace VorbelGames::Utility {
namespace {
int32_t FloatHash(float v) {
    if (v == 0) return 0;  // +0 and -0 are equal, so they hash alike
    return std::bit_cast<int32_t>(v);
}
}  // namespace

float& Range::operator[](int index) {
    if (index == 0) return min;
    if (index == 1) return max;
    throw std::out_of_range("Invalid Range index!");
}

float Range::operator[](int index) const {
    // Shares the index check of the mutable overload; the element is only read and copied out, so
    // the const object stays unchanged.
    return const_cast<Range&>(*this)[index];
}

std::string Range::ToString() const {
    return TextFormat::Format("({0:F1}, {1:F1})", min, max);
}

std::string Range::ToString(std::string_view format) const {
    return "(" + TextFormat::FormatReal(min, format, true) + ", " +
           TextFormat::FormatReal(max, format, true) + ")";
}

int32_t Range::GetHashCode() const {
    // The shift makes order count: (1, 2) and (2, 1) hash differently.
    return FloatHash(min) ^ static_cast<int32_t>(static_cast<uint32_t>(FloatHash(max)) << 2);
}

}  // namespace VorbelGames::Utility
