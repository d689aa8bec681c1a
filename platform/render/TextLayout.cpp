/*
 * Turns styled runs into placed glyphs, or into sizes alone when measuring. Shape makes one item
 * per character, BreakLines cuts the items into index ranges, MeasureLines gives each range its
 * height, and LayoutText aligns and places them. Lines refer to items by index and items point
 * into the caller's runs, so both must stay unchanged until the layout is done.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>

namespace platform::render {
namespace {

struct Item {
    char32_t codepoint;
    const LayoutRun* run;
    const Glyph* glyph;  // null when measuring
    float kern;          // towards the previous item
    float advance;
};

struct Line {
    std::size_t begin = 0, end = 0;  // items [begin, end)
    float ascent = 0, height = 0;
};

// Marks where a line may break and what is ignored at its end. 0x3000 is the ideographic space; a
// no-break space is not listed, so it holds its neighbours together.
bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

std::vector<Item> Shape(GlyphCache& cache, const std::vector<LayoutRun>& runs, bool measureOnly) {
    std::vector<Item> items;
    char32_t previous = 0;
    const LayoutRun* previousRun = nullptr;
    for (const auto& run : runs) {
        for (char32_t c : run.text) {
            if (c == U'\n') {
                // The break stays in the list as an item so that an empty line can still take its
                // height from a run.
                items.push_back({c, &run, nullptr, 0, 0});
                previous = 0;
                continue;
            }
            const char32_t shown = c == U'\t' ? U' ' : c;
            const bool sameFace =
                previousRun && previousRun->face == run.face && previousRun->pixelSize == run.pixelSize;
            // Kerning applies only between characters of the same face and size, even when they
            // come from different runs, such as a change of colour inside a word.
            const float kern = sameFace ? cache.Kerning(run.face, run.pixelSize, previous, shown) : 0.0f;
            if (measureOnly) {
                items.push_back({c, &run, nullptr, kern, cache.Advance(run.face, run.pixelSize, shown)});
            } else {
                const Glyph* glyph = cache.Get(run.face, run.pixelSize, shown);
                // One missing glyph empties the whole layout: LayoutText then returns no glyphs
                // and zero sizes.
                if (glyph == nullptr) return {};
                items.push_back({c, &run, glyph, kern, glyph->advance});
            }
            previous = shown;
            previousRun = &run;
        }
    }
    return items;
}

float Width(const std::vector<Item>& items, const Line& line) {
    std::size_t end = line.end;
    while (end > line.begin && IsBlank(items[end - 1].codepoint)) --end;  // trailing blanks do not count
    float w = 0;
    for (std::size_t i = line.begin; i < end; ++i)
        w += (i > line.begin ? items[i].kern : 0.0f) + items[i].advance;
    return w;
}

std::vector<Line> BreakLines(const std::vector<Item>& items, const TextLayoutParams& p) {
    std::vector<Line> lines;
    Line line;
    float width = 0;
    std::size_t lastBlank = SIZE_MAX;
    auto close = [&](std::size_t end, std::size_t next) {
        line.end = end;
        lines.push_back(line);
        line = Line{next, next};
        lastBlank = SIZE_MAX;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.codepoint == U'\n') {
            // The break belongs to neither line, so the placing loop never meets its null glyph.
            close(i, i + 1);
            width = 0;
            continue;
        }
        const float step = (i > line.begin ? item.kern : 0.0f) + item.advance;
        // A blank never forces a wrap, and the first item of a line is placed even if it is too
        // wide, so each line advances. The 0.01 absorbs rounding, so text measured at exactly the
        // box's width still fits.
        if (p.wrap && width + step > p.boxWidth + 0.01f && !IsBlank(item.codepoint) && i > line.begin) {
            // Cuts after the last blank, or before this item if the line has none. With "AB CD",
            // advances of 10, no kerning and a box of 45, D would reach 50, so the cut is at index
            // 3 and the new line starts with C, its width counted again as 10.
            const std::size_t cut = lastBlank != SIZE_MAX ? lastBlank + 1 : i;
            close(cut, cut);
            width = 0;
            for (std::size_t k = cut; k < i; ++k)
                width += (k > cut ? items[k].kern : 0.0f) + items[k].advance;
        }
        if (IsBlank(item.codepoint)) lastBlank = i;
        width += (i > line.begin ? item.kern : 0.0f) + item.advance;
    }
    // Closes the last line even if it is empty, so "A" followed by a break counts as two lines.
    close(items.size(), items.size());
    return lines;
}

// Each line as tall as its tallest run; an empty line takes the run its break came from.
void MeasureLines(GlyphCache& cache, const std::vector<Item>& items, std::vector<Line>& lines,
                  float spacing) {
    for (Line& line : lines) {
        // Needs at least one item, or size() - 1 would wrap around; LayoutText returns early for
        // none. An empty line starts on its own break, or past the end, where the last item is
        // used.
        const std::size_t last = std::min(line.begin, items.size() - 1);
        std::size_t from = line.begin, to = line.end;
        if (from == to) from = last, to = last + 1;
        for (std::size_t i = from; i < to; ++i) {
            const LineMetrics m = cache.Metrics(items[i].run->face, items[i].run->pixelSize);
            line.ascent = std::max(line.ascent, static_cast<float>(m.ascent));
            line.height = std::max(line.height, static_cast<float>(m.lineSkip) * spacing);
        }
    }
}

}  // namespace

TextLayoutResult LayoutText(GlyphCache& cache, const std::vector<LayoutRun>& runs, const TextLayoutParams& p,
                            bool measureOnly) {
    TextLayoutResult result;
    const std::vector<Item> items = Shape(cache, runs, measureOnly);
    if (items.empty()) return result;
    std::vector<Line> lines = BreakLines(items, p);
    MeasureLines(cache, items, lines, p.lineSpacing);
    result.lineCount = static_cast<int>(lines.size());
    for (const Line& line : lines) {
        result.height += line.height;
        result.width = std::max(result.width, Width(items, line));
    }
    if (measureOnly) return result;
    // Runs after the result's sizes are set, so those describe the whole text. It stops at the
    // first line that does not fit, with half a pixel of tolerance.
    if (p.truncate) {
        float used = 0;
        std::size_t fit = 0;
        while (fit < lines.size() && used + lines[fit].height <= p.boxHeight + 0.5f)
            used += lines[fit++].height;
        lines.resize(fit);
    }
    float shown = 0;
    for (const Line& line : lines) shown += line.height;
    float top = 0;
    // Negative when the lines are taller than the box, which then overflow equally above and
    // below.
    if (p.vertical == VerticalAlign::Middle) top = (p.boxHeight - shown) / 2;
    if (p.vertical == VerticalAlign::Bottom) top = p.boxHeight - shown;
    for (const Line& line : lines) {
        const float width = Width(items, line);
        float pen = 0;
        if (p.horizontal == HorizontalAlign::Center) pen = (p.boxWidth - width) / 2;
        if (p.horizontal == HorizontalAlign::Right) pen = p.boxWidth - width;
        const float baseline = top + line.ascent;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            if (i > line.begin) pen += item.kern;
            // Glyphs without a texture place nothing but still advance the pen.
            if (item.glyph->texture != NO_TEXTURE) {
                // A glyph's offset is from its own face's line top, its ascent above the baseline.
                const float faceAscent =
                    static_cast<float>(cache.Metrics(item.run->face, item.run->pixelSize).ascent);
                // In a line with ascent 40, a face with ascent 30 has its own line top 10 pixels
                // below the line's, which puts both faces on one baseline.
                result.glyphs.push_back(
                    {item.glyph,
                     {pen + item.glyph->offset.x, baseline - faceAscent + item.glyph->offset.y},
                     item.run->color});
            }
            pen += item.advance;
        }
        top += line.height;
    }
    return result;
}

}  // namespace platform::render
