#pragma once
// Lays rich-text runs out in a box, in pixels: lines broken at '\n' and, when wrapping, at blanks
// (or anywhere in a word longer than the box), each line aligned, the block aligned vertically.
#include <vector>

#include "platform/render/GlyphCache.h"
#include "platform/render/RichText.h"

namespace platform::render {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextLayoutParams {
    int pixelSize = 32;
    FontStyle style = FontStyle::Regular;
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float boxWidth = 0;   // pixels
    float boxHeight = 0;  // pixels
    bool wrap = false;
    float lineSpacing = 1;
    Color color = Color::white();
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    Vector2 topLeft;  // pixels from the box's top-left
    Color color;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;  // only glyphs with pixels
    int lineCount = 0;
    float width = 0;   // widest line
    float height = 0;  // all lines
};

TextLayoutResult LayoutText(GlyphCache& cache, const std::vector<TextRun>& runs, const TextLayoutParams& params);

}  // namespace platform::render
