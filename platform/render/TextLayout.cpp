#include "platform/render/TextLayout.h"

#include <algorithm>

namespace platform::render {
namespace {

struct Item {
    char32_t codepoint;
    FontStyle style;
    Color color;
    const Glyph* glyph;
    float kern;  // towards the previous item
    float advance;
};

struct Line {
    std::size_t begin = 0, end = 0;  // items [begin, end)
};

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

std::vector<Item> Shape(GlyphCache& cache, const std::vector<TextRun>& runs, const TextLayoutParams& p) {
    std::vector<Item> items;
    char32_t previous = 0;
    FontStyle previousStyle = p.style;
    for (const auto& run : runs) {
        const FontStyle style = run.bold ? FontStyle::Bold : p.style;
        const Color color = run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * p.color.a} : p.color;
        for (char32_t c : run.text) {
            if (c == U'\n') {
                items.push_back({c, style, color, nullptr, 0, 0});
                previous = 0;
                continue;
            }
            const Glyph* glyph = cache.Get(style, p.pixelSize, c == U'\t' ? U' ' : c);
            if (glyph == nullptr) return {};
            const float kern = style == previousStyle ? cache.Kerning(style, p.pixelSize, previous, c) : 0.0f;
            items.push_back({c, style, color, glyph, kern, glyph->advance});
            previous = c;
            previousStyle = style;
        }
    }
    return items;
}

float Width(const std::vector<Item>& items, Line line) {
    std::size_t end = line.end;
    while (end > line.begin && IsBlank(items[end - 1].codepoint)) --end;  // trailing blanks do not count
    float w = 0;
    for (std::size_t i = line.begin; i < end; ++i) w += (i > line.begin ? items[i].kern : 0.0f) + items[i].advance;
    return w;
}

std::vector<Line> BreakLines(const std::vector<Item>& items, const TextLayoutParams& p) {
    std::vector<Line> lines;
    Line line{0, 0};
    float width = 0;
    std::size_t lastBlank = SIZE_MAX;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.codepoint == U'\n') {
            line.end = i;
            lines.push_back(line);
            line = {i + 1, i + 1};
            width = 0;
            lastBlank = SIZE_MAX;
            continue;
        }
        const bool overflow = p.wrap && width + item.kern + item.advance > p.boxWidth + 0.01f && !IsBlank(item.codepoint);
        if (overflow && i > line.begin) {
            const std::size_t cut = lastBlank != SIZE_MAX ? lastBlank + 1 : i;
            line.end = cut;
            lines.push_back(line);
            line = {cut, cut};
            width = 0;
            for (std::size_t k = cut; k < i; ++k) width += items[k].kern + items[k].advance;
            lastBlank = SIZE_MAX;
        }
        if (IsBlank(item.codepoint)) lastBlank = i;
        width += item.kern + item.advance;
    }
    line.end = items.size();
    lines.push_back(line);
    return lines;
}

}  // namespace

TextLayoutResult LayoutText(GlyphCache& cache, const std::vector<TextRun>& runs, const TextLayoutParams& p) {
    TextLayoutResult result;
    if (runs.empty()) return result;
    const std::vector<Item> items = Shape(cache, runs, p);
    if (items.empty()) return result;
    const LineMetrics base = cache.Metrics(p.style, p.pixelSize);
    const LineMetrics bold = cache.Metrics(FontStyle::Bold, p.pixelSize);
    const float lineHeight = static_cast<float>(base.lineSkip) * p.lineSpacing;
    const std::vector<Line> lines = BreakLines(items, p);
    result.lineCount = static_cast<int>(lines.size());
    result.height = lineHeight * static_cast<float>(lines.size());
    float top = 0;
    if (p.vertical == VerticalAlign::Middle) top = (p.boxHeight - result.height) / 2;
    if (p.vertical == VerticalAlign::Bottom) top = p.boxHeight - result.height;
    for (const Line& line : lines) {
        const float width = Width(items, line);
        result.width = std::max(result.width, width);
        float pen = 0;
        if (p.horizontal == HorizontalAlign::Center) pen = (p.boxWidth - width) / 2;
        if (p.horizontal == HorizontalAlign::Right) pen = p.boxWidth - width;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            if (i > line.begin) pen += item.kern;
            if (item.glyph->texture != NO_TEXTURE) {
                // Faces of one size share the baseline; their line tops differ by their ascents.
                const float ascentShift = item.style == p.style ? 0.0f : static_cast<float>(base.ascent - bold.ascent);
                result.glyphs.push_back(
                    {item.glyph, {pen + item.glyph->offset.x, top + item.glyph->offset.y + ascentShift}, item.color});
            }
            pen += item.advance;
        }
        top += lineHeight;
    }
    return result;
}

}  // namespace platform::render
