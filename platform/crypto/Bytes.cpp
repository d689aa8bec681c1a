/*
 * Converts bytes to lower-case hexadecimal and back; the reverse accepts only text that ToHex
 * could have written.
 */
#include "platform/crypto/Bytes.h"

namespace platform {

std::string ToHex(const uint8_t* data, size_t size) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out(size * 2, '0');
    for (size_t i = 0; i < size; ++i) {
        // High half first: 0x2f gives '2', then 'f'.
        out[2 * i] = DIGITS[data[i] >> 4];
        out[2 * i + 1] = DIGITS[data[i] & 0x0F];
    }
    return out;
}

namespace {
int LowerHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

std::optional<Bytes> FromLowerHex(std::string_view text) {
    // Empty text passes and yields an empty buffer, not an empty optional.
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes out(text.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        const int high = LowerHexDigit(text[2 * i]);
        const int low = LowerHexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "2f" this is 2 * 16 + 15 = 47.
        out[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return out;
}

}  // namespace platform
