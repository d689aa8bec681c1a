#pragma once
// Byte buffers shared by the crypto helpers and their callers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

inline std::string ToText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Lower-case hexadecimal, two characters per byte.
std::string ToHex(const uint8_t* data, size_t size);
inline std::string ToHex(const Bytes& bytes) {
    return ToHex(bytes.data(), bytes.size());
}

// Only lower-case hexadecimal digits in pairs; anything else gives no value.
std::optional<Bytes> FromLowerHex(std::string_view text);

}  // namespace platform
