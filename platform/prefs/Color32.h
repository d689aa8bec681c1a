#pragma once
// A colour of four bytes, as the typed preference accessors store it.
#include <cstdint>

namespace platform {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace platform
