#pragma once
// Rendered glyphs per face and pixel size, packed into atlas pages that are textures of one
// renderer. Pages are sized to the pixel size; when the pages held pass a pixel budget, the faces
// drawn least recently go (never one drawn this frame), so memory stays bounded however many
// sizes tweens pass through.
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/render/Renderer.h"

namespace platform::render {

struct Glyph {
    TextureId texture = NO_TEXTURE;  // NO_TEXTURE for blanks
    Rect uv;                         // in the page, 0..1
    Vector2 offset;                  // top-left of the bitmap from (pen x, line top), pixels
    Vector2 size;                    // bitmap size, pixels
    float advance = 0;
};

class GlyphCache {
public:
    GlyphCache(FontLibrary& fonts, Renderer& renderer, long pixelBudget = 4L * 1024 * 1024);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The glyph, rendered on first use; nullptr without fonts.
    const Glyph* Get(FontFace style, int pixelSize, char32_t codepoint);
    float Kerning(FontFace style, int pixelSize, char32_t previous, char32_t codepoint);
    // The advance alone, without rendering (measuring for best fit); 0 without fonts.
    float Advance(FontFace style, int pixelSize, char32_t codepoint);
    LineMetrics Metrics(FontFace style, int pixelSize) { return _fonts.Metrics(style, pixelSize); }
    // Uploads pages changed since the last call; call before drawing the glyphs just fetched.
    void Upload();
    // Marks the start of a frame for the eviction rule.
    void BeginFrame() { ++_frame; }

    int FaceCount() const { return static_cast<int>(_faces.size()); }
    long PixelsHeld() const { return _pixels; }
    // Glyphs rendered so far (each face and size its own).
    long Rendered() const { return _rendered; }
    // Side of the square atlas pages of a pixel size.
    static int PageSizeFor(int pixelSize);
    FontLibrary& Fonts() { return _fonts; }

private:
    struct Page {
        PixelImage pixels;
        TextureId texture = NO_TEXTURE;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        bool dirty = false;
    };
    struct Face {
        std::unordered_map<char32_t, Glyph> glyphs;
        std::vector<Page> pages;
        long lastUse = 0;
        long lastFrame = 0;
    };

    Face& FaceFor(FontFace style, int pixelSize);
    Glyph Render(Face& face, FontFace style, int pixelSize, char32_t codepoint);
    void Evict(const Face& keep);

    FontLibrary& _fonts;
    Renderer& _renderer;
    long _budget;
    long _pixels = 0;
    long _frame = 0;
    long _useClock = 0;
    long _rendered = 0;
    std::map<std::pair<FontFace, int>, Face> _faces;
};

}  // namespace platform::render
