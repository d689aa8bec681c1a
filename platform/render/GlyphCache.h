#pragma once
// Rendered glyphs per face and pixel size, packed into atlas pages that are textures of one
// renderer. Faces not used for a while are dropped when too many sizes are alive.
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
    GlyphCache(FontLibrary& fonts, Renderer& renderer, int maxFaces = 32);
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

    int FaceCount() const { return static_cast<int>(_faces.size()); }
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
    };

    Face& FaceFor(FontFace style, int pixelSize);
    Glyph Render(Face& face, FontFace style, int pixelSize, char32_t codepoint);
    void EvictOldest();

    FontLibrary& _fonts;
    Renderer& _renderer;
    int _maxFaces;
    long _useClock = 0;
    std::map<std::pair<FontFace, int>, Face> _faces;
};

}  // namespace platform::render
