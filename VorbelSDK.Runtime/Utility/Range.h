#pragma once
// A float interval [min, max].
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace VorbelGames::Utility {

struct Range {
    float min = 0, max = 0;

    Range() = default;
    Range(float min_, float max_) : min(min_), max(max_) {}

    // 0 is min, 1 is max; anything else throws std::out_of_range("Invalid Range index!").
    float& operator[](int index);
    float operator[](int index) const;

    // "({0:F1}, {1:F1})"
    std::string ToString() const;
    // "(" + min + ", " + max + ")", each in `format` (invariant culture).
    std::string ToString(std::string_view format) const;

    bool operator==(const Range& o) const { return min == o.min && max == o.max; }
    // hash(min) ^ (hash(max) << 2), with the runtime's float hash (its bits; ±0 alike).
    int32_t GetHashCode() const;
};

}  // namespace VorbelGames::Utility

template <>
struct std::hash<VorbelGames::Utility::Range> {
    size_t operator()(const VorbelGames::Utility::Range& r) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(r.GetHashCode()));
    }
};
