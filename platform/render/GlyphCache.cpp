/*
 * Renders glyphs through SDL_ttf on first request and packs their cropped bitmaps into square
 * atlas pages, kept per style and pixel size. Get finds or makes the face entry, and a miss goes
 * through Render, which writes into a page's CPU pixels and marks the page dirty. The texture only
 * catches up in Upload, so that has to run between the last Get and the draw. BeginFrame moves the
 * counter that Evict compares with, which shields faces used in the current frame. Kerning and
 * Advance ask the font directly and leave the cache untouched.
 */
#include "platform/render/GlyphCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>

#include "platform/render/SurfaceImage.h"

namespace platform::render {
namespace {

constexpr int PADDING = 1;  // keeps neighbours out of a glyph's samples

// The glyph's pixels cropped to what they cover, and the crop's corner in the rendered image.
PixelImage Cropped(const PixelImage& rendered, int& left, int& top) {
    // The box starts inverted, so a fully transparent image leaves x1 at -1 and yields an empty
    // image with left and top untouched. Both corners are inclusive: covered columns 3 to 7 give a
    // width of 7 - 3 + 1 = 5.
    int x0 = rendered.Width(), y0 = rendered.Height(), x1 = -1, y1 = -1;
    auto alpha = [&](int x, int y) { return rendered.At(x, y).a; };
    for (int y = 0; y < rendered.Height(); ++y) {
        for (int x = 0; x < rendered.Width(); ++x) {
            if (alpha(x, y) != 0)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    PixelImage image(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y) {
        // Only the coverage is kept; with white texels the vertex colour that multiplies them
        // decides the tint.
        for (int x = x0; x <= x1; ++x) image.Set(x - x0, y - y0, {255, 255, 255, alpha(x, y)});
    }
    left = x0;
    top = y0;
    return image;
}

}  // namespace

// About eight glyphs a row: a label's digits or a short text fit one page; more pages follow.
int GlyphCache::PageSizeFor(int pixelSize) {
    // Size 46 gives 46 * 8 = 368, rounded up to 512; size 10 gives 80, rounded up to 128; sizes
    // above 256 are held at 2048.
    return std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(pixelSize) * 8u)), 128, 2048);
}

GlyphCache::GlyphCache(FontLibrary& fonts, Renderer& renderer, long pixelBudget)
    : _fonts(fonts), _renderer(renderer), _budget(pixelBudget) {}

// Calls into the renderer, which is held by reference, so the renderer has to outlive the cache.
GlyphCache::~GlyphCache() {
    for (auto& [key, face] : _faces) {
        for (auto& page : face.pages) _renderer.DestroyTexture(page.texture);
    }
}

// Stamps the entry twice: lastUse rises with each call and orders faces for eviction, lastFrame
// shields them during the frame. The returned reference survives adding or erasing other faces,
// because std::map nodes do not move.
GlyphCache::Face& GlyphCache::FaceFor(FontFace style, int pixelSize) {
    auto key = std::pair{style, pixelSize};
    auto it = _faces.find(key);
    if (it == _faces.end()) it = _faces.emplace(key, Face{}).first;
    it->second.lastUse = ++_useClock;
    it->second.lastFrame = _frame;
    return it->second;
}

// Drops whole faces, since their glyphs hold the texture ids of their pages. `keep` is the face
// Render is still writing to. The budget is soft: with the default, sixteen 512 pages fit exactly,
// and a seventeenth stays too if no other face is idle.
void GlyphCache::Evict(const Face& keep) {
    while (_pixels > _budget) {
        auto oldest = _faces.end();
        for (auto it = _faces.begin(); it != _faces.end(); ++it) {
            if (&it->second == &keep || it->second.lastFrame == _frame) continue;
            if (oldest == _faces.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        if (oldest == _faces.end()) return;  // everything held is in use this frame
        for (auto& page : oldest->second.pages) {
            // Takes back the page area that Render added, so the total keeps matching the pages
            // held.
            _pixels -= static_cast<long>(page.pixels.Width()) * page.pixels.Height();
            _renderer.DestroyTexture(page.texture);
        }
        _faces.erase(oldest);
    }
}

const Glyph* GlyphCache::Get(FontFace style, int pixelSize, char32_t codepoint) {
    pixelSize = std::clamp(pixelSize, 1, FontLibrary::MAX_PIXEL_SIZE);
    // Checked before FaceFor, so a missing font leaves no empty entry behind.
    if (_fonts.Face(style, pixelSize) == nullptr) return nullptr;
    Face& face = FaceFor(style, pixelSize);
    // Blanks and failures are stored too and are not tried again while the face lives. Pointers
    // handed out earlier survive an insert, because unordered_map does not move its elements when
    // it rehashes.
    auto it = face.glyphs.find(codepoint);
    if (it == face.glyphs.end())
        it = face.glyphs.emplace(codepoint, Render(face, style, pixelSize, codepoint)).first;
    return &it->second;
}

Glyph GlyphCache::Render(Face& face, FontFace style, int pixelSize, char32_t codepoint) {
    TTF_Font* ttf = _fonts.Face(style, pixelSize);
    Glyph glyph;
    ++_rendered;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(ttf, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0)
        return glyph;
    // Set before anything is drawn, so a space still moves the pen although its texture stays
    // NO_TEXTURE.
    glyph.advance = static_cast<float>(advance);
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(ttf, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return glyph;
    const std::optional<PixelImage> rgba = SurfaceToImage(rendered);
    // Freed before the result is checked, so the early return below does not leak it.
    SDL_FreeSurface(rendered);
    if (!rgba) return glyph;
    int left = 0, top = 0;
    PixelImage bitmap = Cropped(*rgba, left, top);
    if (bitmap.Empty()) return glyph;

    const int pageSize = PageSizeFor(pixelSize);
    // Glyphs stand side by side on shelves. In a 512 page with shelfX at 490, a 30 wide bitmap
    // needs 490 + 30 + 1 = 521, so a new shelf opens below the tallest glyph of the current one.
    if (face.pages.empty() || face.pages.back().shelfX + bitmap.Width() + PADDING > pageSize) {
        if (!face.pages.empty()) {
            Page& last = face.pages.back();
            last.shelfY += last.shelfHeight + PADDING;
            last.shelfX = 0;
            last.shelfHeight = 0;
        }
    }
    // Only the last page is tried; room left on earlier pages is not used again.
    if (face.pages.empty() || face.pages.back().shelfY + bitmap.Height() + PADDING > pageSize) {
        Page page;
        // Transparent white, so a sample that mixes in an empty texel loses alpha but does not
        // darken.
        page.pixels = PixelImage(pageSize, pageSize, {255, 255, 255, 0});
        page.texture = _renderer.CreateTexture(page.pixels);
        face.pages.push_back(std::move(page));
        _pixels += static_cast<long>(pageSize) * pageSize;
        Evict(face);
    }
    Page& page = face.pages.back();
    page.pixels.Blit(bitmap, page.shelfX, page.shelfY);
    page.dirty = true;
    // In a 512 page, a 24 wide bitmap at shelfX 128 gets a uv x of 0.25 and a uv width of
    // 0.046875.
    const float inv = 1.0f / static_cast<float>(pageSize);
    glyph.texture = page.texture;
    glyph.uv = {static_cast<float>(page.shelfX) * inv, static_cast<float>(page.shelfY) * inv,
                static_cast<float>(bitmap.Width()) * inv, static_cast<float>(bitmap.Height()) * inv};
    // The glyph surface starts at the pen (or left of it for a negative bearing) and at the line top.
    glyph.offset = {static_cast<float>(left + std::min(0, minx)), static_cast<float>(top)};
    glyph.size = {static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
    page.shelfX += bitmap.Width() + PADDING;
    page.shelfHeight = std::max(page.shelfHeight, bitmap.Height());
    return glyph;
}

// A `previous` of 0 stands for no glyph before this one, so there is no pair to look up. The clamp
// matches the one in Get, so the pair is measured at the size the glyphs are drawn at.
float GlyphCache::Kerning(FontFace style, int pixelSize, char32_t previous, char32_t codepoint) {
    TTF_Font* ttf = _fonts.Face(style, std::clamp(pixelSize, 1, FontLibrary::MAX_PIXEL_SIZE));
    if (ttf == nullptr || previous == 0) return 0;
    return static_cast<float>(
        TTF_GetFontKerningSizeGlyphs32(ttf, static_cast<Uint32>(previous), static_cast<Uint32>(codepoint)));
}

// Reads the same metric as Render, so measured widths agree with Glyph::advance, yet it takes no
// atlas space and does not change the eviction order.
float GlyphCache::Advance(FontFace style, int pixelSize, char32_t codepoint) {
    TTF_Font* ttf = _fonts.Face(style, std::clamp(pixelSize, 1, FontLibrary::MAX_PIXEL_SIZE));
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (ttf == nullptr ||
        TTF_GlyphMetrics32(ttf, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &advance) != 0) {
        return 0;
    }
    return static_cast<float>(advance);
}

// A dirty page is sent whole, even for one new glyph, so many Get calls before one Upload cost a
// single update per page.
void GlyphCache::Upload() {
    for (auto& [key, face] : _faces) {
        for (auto& page : face.pages) {
            if (page.dirty) _renderer.UpdateTexture(page.texture, page.pixels);
            page.dirty = false;
        }
    }
}

}  // namespace platform::render
