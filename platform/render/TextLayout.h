#pragma once
// Lays styled runs out in a box, in pixels, y down from the box's top-left: lines broken at '\n'
// and, when wrapping, at blanks (or anywhere in a word longer than the box); every line sits on
// one baseline under its tallest run, is aligned on its own, and the block is aligned vertically.
#include <string>
#include <vector>

#include "platform/render/GlyphCache.h"

namespace platform::render {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct LayoutRun {
    std::u32string text;
    Color color;
    int pixelSize = 32;
    FontFace face = FontFace::Regular;
};

struct TextLayoutParams {
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float boxWidth = 0;   // pixels
    float boxHeight = 0;  // pixels
    bool wrap = false;
    bool truncate = false;  // lines that do not fit the box's height are left out
    float lineSpacing = 1;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    Vector2 topLeft;  // pixels from the box's top-left
    Color color;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;  // glyphs with pixels only; none when measuring
    int lineCount = 0;                // lines laid out (before truncation)
    float width = 0;                  // widest line
    float height = 0;                 // all lines
};

// With `measureOnly` nothing is rendered: only the sizes come back (for best fit).
TextLayoutResult LayoutText(GlyphCache& cache, const std::vector<LayoutRun>& runs,
                            const TextLayoutParams& params, bool measureOnly = false);

}  // namespace platform::render
