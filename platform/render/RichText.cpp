/*
 * Turns label markup into runs of text that share one colour and one weight. ParseRichText first
 * decodes the bytes to code points, then walks them once. At each '<' it lets ApplyTag try to
 * change the open styles, and it adds other characters to the run that matches the current style.
 * Bad bytes become replacement characters and unusable tags stay as text, so malformed labels
 * raise no error here.
 */
#include "platform/render/RichText.h"

namespace platform::render {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// What is open at the current position. Colours form a stack, so closing one brings back the one
// outside it, while bold is only a depth. The two are tracked apart, so a b tag and a color tag
// may overlap without nesting properly.
struct Style {
    std::vector<Color> colors;
    int bold = 0;
};

// Applies the tag at the start of `rest` (which begins with '<'); the tag's length, 0 if none.
std::size_t ApplyTag(std::u32string_view rest, Style& style) {
    const auto close = rest.find(U'>');
    if (close == std::u32string_view::npos) return 0;
    std::string tag;
    for (char32_t c : rest.substr(1, close - 1)) {
        // Narrowing to char would fold a wide character onto some other byte and could make a
        // false match, so such a tag is refused before the cast.
        if (c > 0x7F) return 0;
        tag += static_cast<char>(c);
    }
    if (tag == "b") {
        ++style.bold;
    } else if (tag == "/b") {
        // A closing tag with nothing open is refused and shows as text, which also keeps the depth
        // from going negative.
        if (style.bold == 0) return 0;
        --style.bold;
    } else if (tag == "/color") {
        if (style.colors.empty()) return 0;
        style.colors.pop_back();
    } else if (tag.rfind("color=", 0) == 0) {
        std::string_view value(tag);
        value.remove_prefix(6);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        auto color = ParseHexColor(value);
        if (!color) return 0;
        style.colors.push_back(*color);
    } else {
        return 0;
    }
    return close + 1;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A stray continuation byte or a sequence cut off by the end of the input costs one byte,
        // and decoding resumes at the next.
        if (length == 0 || i + length > s.size()) {
            out += REPLACEMENT;
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: for C3 A9 the mask is 0x7F >> 2 = 0x1F, leaving
        // 3, and the loop then makes (3 << 6) | 0x29 = 0xE9.
        char32_t cp = length == 1 ? c : c & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) valid = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The smallest code point that needs each length, indexed by length. C0 80 decodes to 0,
        // below 0x80, and is rejected as overlong.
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

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    // Alpha starts at 1 and keeps that value for the seven-character form, whose loop fills three
    // channels; nine characters fill four.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t k = 0; k * 2 + 1 < text.size(); ++k) {
        const int hi = HexValue(text[1 + k * 2]), lo = HexValue(text[2 + k * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextRun> ParseRichText(std::string_view utf8, bool richText) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<TextRun> runs;
    if (!richText) {
        if (!text.empty()) runs.push_back({text, std::nullopt, false});
        return runs;
    }
    Style style;
    // Gives the run for the next character, opening one only when the style differs from the last
    // run's. Tags alone therefore open no run, and text on both sides of an empty b pair stays
    // together.
    auto current = [&]() -> TextRun& {
        std::optional<Color> color = style.colors.empty() ? std::nullopt : std::optional<Color>(style.colors.back());
        const bool bold = style.bold > 0;
        if (runs.empty() || runs.back().color != color || runs.back().bold != bold) runs.push_back({{}, color, bold});
        return runs.back();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == U'<') {
            const std::size_t consumed = ApplyTag(std::u32string_view(text).substr(i), style);
            if (consumed > 0) {
                i += consumed;
                continue;
            }
        }
        // A refused '<' is taken as one character, so the text after it is scanned again: in
        // "<<b>" the first '<' is shown and the tag still applies.
        current().text += text[i++];
    }
    std::erase_if(runs, [](const TextRun& r) { return r.text.empty(); });
    return runs;
}

}  // namespace platform::render
