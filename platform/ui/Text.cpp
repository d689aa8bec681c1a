/*
 * Turns a label's string into runs of uniformly styled text. GetRuns either wraps the whole string
 * in one run or hands it to a parser, which walks the text once, keeps the current style in stacks
 * and counters, and emits a run whenever the style changes. The plain text is the joined runs, so
 * it drops exactly the tags that the parser accepts.
 */
#include "platform/ui/Text.h"

#include <charconv>
#include <optional>
#include <utility>

namespace platform {

namespace {

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: FF8000 becomes 255, 128, 0, 255,
    // or about 1, 0.5, 0, 1.
    unsigned values[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        auto part = hex.substr(i * 2, 2);
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + 2, values[i], 16);
        // The end pointer must be checked too: for "1G" from_chars succeeds after one digit, and
        // only the pointer shows that the second character was rejected.
        if (ec != std::errc() || ptr != part.data() + 2) return std::nullopt;
    }
    return Color(static_cast<float>(values[0]) / 255.0f, static_cast<float>(values[1]) / 255.0f,
                 static_cast<float>(values[2]) / 255.0f, static_cast<float>(values[3]) / 255.0f);
}

std::optional<Color> ParseColorValue(std::string_view v) {
    // Strips one pair of matching quotes, single or double; mismatched quotes stay and make the
    // value fail below.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') return ParseHexColor(v.substr(1));
    struct Named {
        std::string_view name;
        unsigned rgba;
    };
    static constexpr Named names[] = {
        {"aqua", 0x00ffffff}, {"black", 0x000000ff}, {"blue", 0x0000ffff}, {"brown", 0xa52a2aff},
        {"cyan", 0x00ffffff}, {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
        {"grey", 0x808080ff}, {"gray", 0x808080ff}, {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
        {"magenta", 0xff00ffff}, {"maroon", 0x800000ff}, {"navy", 0x000080ff}, {"olive", 0x808000ff},
        {"orange", 0xffa500ff}, {"purple", 0x800080ff}, {"red", 0xff0000ff}, {"silver", 0xc0c0c0ff},
        {"teal", 0x008080ff}, {"white", 0xffffffff}, {"yellow", 0xffff00ff}};
    // Names match exactly, including case. The packed value is red, green, blue, alpha from the
    // top byte down: orange, 0xffa500ff, unpacks to 255, 165, 0, 255.
    for (const auto& n : names)
        if (n.name == v)
            return Color(static_cast<float>((n.rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((n.rgba >> 16) & 0xFF) / 255.0f,
                         static_cast<float>((n.rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(n.rgba & 0xFF) / 255.0f);
    return std::nullopt;
}

std::optional<int> ParseSize(std::string_view v) {
    int size = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The whole value has to be a positive integer, so "20px", "0", "-3" and an empty value are
    // all refused.
    if (ec != std::errc() || ptr != v.data() + v.size() || size <= 0) return std::nullopt;
    return size;
}

// The last entry of each stack is the style in force. Colour and size need stacks because a
// closing tag restores the previous value; bold and italic only need a nesting depth.
class RichTextParser {
public:
    RichTextParser(Color color, int size, FontStyle style) {
        _colors.push_back(color);
        _sizes.push_back(size);
        _bold = (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) ? 1 : 0;
        _italic = (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) ? 1 : 0;
        // The base depth is the floor for closing tags: in a label that is bold by default, a
        // stray closing bold tag cannot switch bold off.
        _boldBase = _bold;
        _italicBase = _italic;
    }

    std::vector<Text::Run> Parse(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const size_t close = text.find('>', i + 1);
                // A rejected tag consumes only its '<', and scanning resumes at the next
                // character. In "1 < 2 <b>x</b>" the first candidate is " 2 <b", which fails, yet
                // the real bold tag after it is still found.
                if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // Works byte by byte, which is fine for UTF-8: no byte of a multi-byte character
            // equals '<', and its bytes share one style, so they land in the same run.
            Append(text.substr(i, 1));
            ++i;
        }
        // The runs are moved out, so a parser is meant for one call.
        return std::move(_runs);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "b") return ++_bold, true;
        if (tag == "i") return ++_italic, true;
        if (tag == "/b") return _bold > _boldBase ? (--_bold, true) : false;
        if (tag == "/i") return _italic > _italicBase ? (--_italic, true) : false;
        if (tag == "/color") return Pop(_colors);
        if (tag == "/size") return Pop(_sizes);
        if (tag.starts_with("color=")) {
            auto c = ParseColorValue(tag.substr(6));
            if (!c) return false;
            _colors.push_back(*c);
            return true;
        }
        if (tag.starts_with("size=")) {
            auto s = ParseSize(tag.substr(5));
            if (!s) return false;
            _sizes.push_back(*s);
            return true;
        }
        return false;
    }
    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        // The bottom entry is the label's own value and must stay, since Append reads back()
        // without a check.
        if (stack.size() <= 1) return false;
        stack.pop_back();
        return true;
    }

    void Append(std::string_view s) {
        Text::Run style{std::string(), _colors.back(), _sizes.back(), _bold > 0, _italic > 0};
        if (!_runs.empty()) {
            auto& last = _runs.back();
            // Equal styles are merged even across tags, so "<b>a</b><b>b</b>" gives a single bold
            // run "ab".
            if (last.color == style.color && last.fontSize == style.fontSize && last.bold == style.bold && last.italic == style.italic) {
                last.text.append(s);
                return;
            }
        }
        style.text = std::string(s);
        _runs.push_back(std::move(style));
    }

    std::vector<Color> _colors;
    std::vector<int> _sizes;
    int _bold = 0, _italic = 0;
    int _boldBase = 0, _italicBase = 0;
    std::vector<Text::Run> _runs;
};

}  // namespace

Text::Text() { raycastTarget = true; }

std::vector<Text::Run> Text::ParseRichText(std::string_view text, Color baseColor, int baseSize, FontStyle style) {
    RichTextParser parser(baseColor, baseSize, style);
    return parser.Parse(text);
}

std::vector<Text::Run> Text::GetRuns() const {
    if (!supportRichText) {
        const bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
        const bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
        // Empty text gives no runs at all, the same as the rich-text path.
        if (text.empty()) return {};
        return {Run{text, color, fontSize, bold, italic}};
    }
    return ParseRichText(text, color, fontSize, fontStyle);
}

std::string Text::GetPlainText() const {
    std::string out;
    for (const auto& run : GetRuns()) out += run.text;
    return out;
}

void Text::OnPopulateMesh(VertexHelper& /*vh*/) const {}

}  // namespace platform
