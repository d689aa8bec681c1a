/*
 * Converts between UTF-8 bytes and code points and names the general category of a character.
 * Decode takes whole strings while Encode builds the bytes of one code point, so a caller can
 * decode a text, inspect its characters and print them again one by one. No state is kept between
 * calls.
 */
#include "VorbelSDK.Runtime/Utility/Unicode.h"

namespace VorbelGames::Utility {

std::vector<char32_t> Unicode::Decode(std::string_view s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        char32_t cp = b;
        if (b >= 0x80) {
            if ((b & 0xE0) == 0xC0) {
                extra = 1, cp = b & 0x1F;
            } else if ((b & 0xF0) == 0xE0) {
                extra = 2, cp = b & 0x0F;
            } else if ((b & 0xF8) == 0xF0) {
                extra = 3, cp = b & 0x07;
            } else {
                out.push_back(0xFFFD);
                ++i;
                continue;
            }
        }
        // All continuation bytes must lie inside the string before any is read: a three-byte lead
        // at index 0 of a two-byte string gives 0 + 2 < 2, which is false.
        bool ok = i + extra < s.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c & 0xC0) == 0x80;
            // Six payload bits are shifted in per continuation byte. For C3 A9 the lead leaves 3,
            // and 3 << 6 | 0x29 gives U+00E9.
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Steps over the lead byte alone, so the bytes after it are decoded afresh: E2 41
            // gives U+FFFD and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string Unicode::Encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+AC00 comes out as EA B0 80: the top four bits, then two groups of six.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

const char* Unicode::CategoryName(char32_t c) {
    if (c < 0x20 || c == 0x7F) return "Control";
    if (c == ' ') return "SpaceSeparator";
    if (c >= 'A' && c <= 'Z') return "UppercaseLetter";
    if (c >= 'a' && c <= 'z') return "LowercaseLetter";
    if (c >= '0' && c <= '9') return "DecimalDigitNumber";
    if (c < 0x80) {
        switch (c) {
            case '(':
            case '[':
            case '{':
                return "OpenPunctuation";
            case ')':
            case ']':
            case '}':
                return "ClosePunctuation";
            case '-':
                return "DashPunctuation";
            case '_':
                return "ConnectorPunctuation";
            case '+':
            case '<':
            case '=':
            case '>':
            case '|':
            case '~':
                return "MathSymbol";
            case '$':
                return "CurrencySymbol";
            case '^':
            case '`':
                return "ModifierSymbol";
            // Letters, digits, the space and controls have returned above, so what lands here is
            // the remaining ASCII punctuation, such as '!', '%' or ':'.
            default:
                return "OtherPunctuation";
        }
    }
    if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3131 && c <= 0x318E) || (c >= 0xAC00 && c <= 0xD7A3) ||
        (c >= 0xA960 && c <= 0xA97C) || (c >= 0xD7B0 && c <= 0xD7FB))
        return "OtherLetter";
    return "Unclassified";
}

}  // namespace VorbelGames::Utility
