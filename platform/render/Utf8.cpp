/*
 * Decodes one code point at a time from its lead byte; on a fault it emits U+FFFD and resumes at
 * the very next byte.
 */
#include "platform/render/Utf8.h"

namespace platform::render {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > s.size()) {
            out += REPLACEMENT;
            ++i;
            continue;
        }
        // The mask strips the length bits: lead byte 0xE2 of length 3 keeps 0xE2 & 0x0F = 0x2.
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) valid = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest code point needing each length, so bytes C0 80, which decode to 0, are
        // refused.
        static constexpr char32_t MIN_FOR_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || cp < MIN_FOR_LENGTH[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += REPLACEMENT;
            ++i;
            continue;
        }
        out += cp;
        i += length;
    }
    return out;
}

}  // namespace platform::render
