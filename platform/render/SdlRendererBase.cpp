/*
 * Draws textured triangles through one SDL_Renderer, which it owns together with the textures made
 * on it. DrawTriangles sends its input through ForEachShape, which picks out pairs of triangles
 * that are really plain rectangles; those become fast copies, and the rest are split small and
 * batched as geometry. A full frame starts with BeginFrame, a partial one with BeginPartialFrame
 * and then ClearArea for an area to be redrawn. The area and the caller's clip are kept apart and
 * intersected in ApplyClip, and when nothing is left of them draws are dropped.
 */
#include "platform/render/SdlRendererBase.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::render {
namespace {

// Out-of-range values are clamped before rounding, so they cannot wrap in the byte; 0.5 gives
// 127.5 and rounds to 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// SDL 2.26's software triangle filler overflows on triangles much over 800 x 800 pixels (it
// crashes), so larger triangles are halved along their longest edge until they are small. The
// mapping is affine, so the halves sample exactly as the whole would.
constexpr float MAX_TRIANGLE_BOX = 400.0f * 400.0f;

// Colour and uv are halved along with the position, which is what keeps the picture unchanged
// across the cut.
Vertex Midpoint(const Vertex& a, const Vertex& b) {
    return {(a.position + b.position) * 0.5f, Lerp(a.color, b.color, 0.5f), (a.uv + b.uv) * 0.5f};
}

// Appends the triangle, or its pieces, to `out`. A right triangle with legs of 800 has a box of
// 640000; cutting the long edge gives two of 800 x 400 = 320000, and cutting those gives four of
// 400 x 400 = 160000, which pass. The depth limit ends the recursion for huge or non-finite
// coordinates.
void Subdivide(const Vertex& a, const Vertex& b, const Vertex& c, std::vector<Vertex>& out, int depth) {
    const float x0 = std::min({a.position.x, b.position.x, c.position.x});
    const float x1 = std::max({a.position.x, b.position.x, c.position.x});
    const float y0 = std::min({a.position.y, b.position.y, c.position.y});
    const float y1 = std::max({a.position.y, b.position.y, c.position.y});
    if ((x1 - x0) * (y1 - y0) <= MAX_TRIANGLE_BOX || depth >= 16) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    const float ab = (a.position - b.position).Length(), bc = (b.position - c.position).Length();
    const float ca = (c.position - a.position).Length();
    // In each branch both halves keep the winding of the whole, and the piece order only follows
    // the edge that was cut.
    if (ab >= bc && ab >= ca) {
        const Vertex m = Midpoint(a, b);
        Subdivide(a, m, c, out, depth + 1);
        Subdivide(m, b, c, out, depth + 1);
    } else if (bc >= ca) {
        const Vertex m = Midpoint(b, c);
        Subdivide(b, m, a, out, depth + 1);
        Subdivide(m, c, a, out, depth + 1);
    } else {
        const Vertex m = Midpoint(c, a);
        Subdivide(c, m, b, out, depth + 1);
        Subdivide(m, a, b, out, depth + 1);
    }
}

// SDL 2.26's software renderer samples a texture two texels high (or wide) wrongly for some
// triangle windings; replicating each texel keeps the same picture out of its reach.
PixelImage Replicated(const PixelImage& image) {
    // Rounds 4 / width up: width 1 gives a factor of 4, width 2 gives 2, and width 3 gives 2,
    // making 6 texels. Texture coordinates are fractions of the size, so callers need not know
    // that the stored texture is larger. A side of zero would divide by zero, so the image must
    // have pixels.
    const int fx = image.Width() < 4 ? (4 + image.Width() - 1) / image.Width() : 1;
    const int fy = image.Height() < 4 ? (4 + image.Height() - 1) / image.Height() : 1;
    if (fx == 1 && fy == 1) return image;
    PixelImage out(image.Width() * fx, image.Height() * fy);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) out.Set(x, y, image.At(x / fx, y / fy));
    return out;
}

// The corner of `corners` at `p`, or null.
const Vertex* CornerAt(const std::array<const Vertex*, 4>& corners, int n, Vector2 p) {
    for (int k = 0; k < n; ++k)
        if (corners[k]->position == p) return corners[k];
    return nullptr;
}

// Coordinates come from a fraction times a size, so a thousandth of a texel is allowed for float
// rounding.
bool NearWhole(float v) {
    return std::abs(v - std::round(v)) < 1e-3f;
}

SDL_Vertex ToSdl(const Vertex& v) {
    return SDL_Vertex{SDL_FPoint{v.position.x, v.position.y},
                      SDL_Color{ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                      SDL_FPoint{v.uv.x, v.uv.y}};
}

// One rectangle ready for SDL: `dst` in target pixels, `src` in texels and left at zero without a
// texture, and `color` as the fill or the tint.
struct RectCopy {
    SDL_FRect dst;
    SDL_Rect src;
    SDL_Color color;
};

// Two triangles that halve an unrotated rectangle along a diagonal, in one colour, with the
// texture (texW 0: none) laid on it straight and unflipped on whole texels: a copy, which SDL
// does far faster than triangles in software.
std::optional<RectCopy> AsRect(const Vertex* const (&t)[6], int texW, int texH) {
    std::array<const Vertex*, 4> corners{};
    int n = 0;
    for (const Vertex* v : t) {
        if (const Vertex* same = CornerAt(corners, n, v->position)) {
            // Where the triangles meet, both must agree on colour and uv. A seam there means two
            // different pictures, not one copy.
            if (!(same->color == v->color) || (texW > 0 && !(same->uv == v->uv))) return std::nullopt;
            continue;
        }
        if (n == 4) return std::nullopt;
        corners[n++] = v;
    }
    if (n != 4) return std::nullopt;
    // Each triangle has three corners, and the two share exactly one diagonal.
    std::vector<Vector2> shared;
    for (int a = 0; a < 3; ++a) {
        // A triangle with a repeated corner covers nothing, so the pair would not fill the
        // rectangle.
        if (t[a]->position == t[(a + 1) % 3]->position || t[3 + a]->position == t[3 + (a + 1) % 3]->position)
            return std::nullopt;
        for (int b = 3; b < 6; ++b)
            if (t[a]->position == t[b]->position) shared.push_back(t[a]->position);
    }
    // The shared edge must run diagonally, so its ends differ in both x and y. Triangles (0,0)
    // (10,0) (10,5) and (0,0) (10,5) (0,5) share (0,0) and (10,5), which gives the box 0..10 by
    // 0..5.
    if (shared.size() != 2 || shared[0].x == shared[1].x || shared[0].y == shared[1].y) return std::nullopt;
    const float x0 = std::min(shared[0].x, shared[1].x), x1 = std::max(shared[0].x, shared[1].x);
    const float y0 = std::min(shared[0].y, shared[1].y), y1 = std::max(shared[0].y, shared[1].y);
    const Vertex* c00 = CornerAt(corners, 4, {x0, y0});
    const Vertex* c01 = CornerAt(corners, 4, {x0, y1});
    const Vertex* c10 = CornerAt(corners, 4, {x1, y0});
    const Vertex* c11 = CornerAt(corners, 4, {x1, y1});
    // The four distinct corners must be exactly those of the box, which rules out parallelograms
    // and kites with the same diagonal.
    if (!c00 || !c01 || !c10 || !c11) return std::nullopt;
    for (const Vertex* c : {c01, c10, c11})
        if (!(c->color == c00->color)) return std::nullopt;
    SDL_Rect src{0, 0, 0, 0};
    if (texW > 0) {
        // u may change only along x and v only along y; otherwise the texture is rotated or
        // sheared.
        if (c00->uv.x != c01->uv.x || c10->uv.x != c11->uv.x || c00->uv.y != c10->uv.y ||
            c01->uv.y != c11->uv.y)
            return std::nullopt;
        const float u0 = c00->uv.x * static_cast<float>(texW), u1 = c10->uv.x * static_cast<float>(texW);
        const float v0 = c00->uv.y * static_cast<float>(texH), v1 = c01->uv.y * static_cast<float>(texH);
        // Mirrored or empty spans fail the first two tests and stay triangles. For a texture 64
        // wide, u from 0.25 to 0.75 gives texels 16 to 48, so a source 32 wide.
        if (!(u0 < u1) || !(v0 < v1) || !NearWhole(u0) || !NearWhole(u1) || !NearWhole(v0) || !NearWhole(v1))
            return std::nullopt;
        src = {static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
               static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
    }
    return RectCopy{{x0, y0, x1 - x0, y1 - y0}, src, ToSdl(*c00).color};
}

void CopyRect(SDL_Renderer* renderer, SDL_Texture* texture, const RectCopy& rect) {
    const SDL_Color c = rect.color;
    if (texture == nullptr) {
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &rect.dst);
        return;
    }
    // The tint stays on the texture after the call, so each copy sets its own. SDL_RenderGeometry
    // ignores it and takes the vertex colours, so the triangle path needs no reset.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer, texture, &rect.src, &rect.dst);
}

void FlushGeometry(SDL_Renderer* renderer, SDL_Texture* texture, std::vector<Vertex>& batch) {
    if (batch.empty()) return;
    // Not a thread service: scratch space, refilled by every call.
    thread_local std::vector<SDL_Vertex> converted;
    converted.resize(batch.size());
    std::transform(batch.begin(), batch.end(), converted.begin(), ToSdl);
    // Emptied before drawing, so the batch is ready for reuse even when the draw throws.
    batch.clear();
    if (SDL_RenderGeometry(renderer, texture, converted.data(), static_cast<int>(converted.size()), nullptr,
                           0) != 0) {
        throw std::runtime_error(std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
    }
}

}  // namespace

// Does nothing more when a derived destructor has already detached, as Detach leaves no texture
// and no renderer behind.
SdlRendererBase::~SdlRendererBase() {
    Detach();
}

// Takes the result of an SDL create call as it comes: null is reported with SDL's error text.
// Blending is switched on here because untextured rectangle fills use the renderer's mode, not a
// texture's.
void SdlRendererBase::Attach(SDL_Renderer* renderer) {
    if (renderer == nullptr)
        throw std::runtime_error(std::string("SDL renderer could not be created: ") + SDL_GetError());
    _renderer = renderer;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRendererBase::Detach() {
    // Textures go before the renderer, because destroying an SDL renderer frees its textures too
    // and would leave these pointers dangling.
    for (auto& [id, texture] : _textures) SDL_DestroyTexture(texture);
    _textures.clear();
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    _renderer = nullptr;
    _stats.texturesAlive = 0;
}

// NO_TEXTURE is not looked up here; the drawing methods turn it into a null texture first.
SDL_Texture* SdlRendererBase::Find(TextureId texture) const {
    auto it = _textures.find(texture);
    if (it == _textures.end())
        throw std::invalid_argument("Renderer: unknown texture " + std::to_string(texture));
    return it->second;
}

TextureId SdlRendererBase::CreateTexture(const PixelImage& source) {
    if (source.Empty()) throw std::invalid_argument("Renderer: a texture needs pixels");
    const PixelImage image = Replicated(source);
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.Width(), image.Height());
    if (texture == nullptr)
        throw std::runtime_error(std::string("SDL_CreateTexture failed: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(texture, nullptr, image.Data(), image.Pitch());
    // Ids count up and a destroyed one is not handed out again, so a stale id fails in Find
    // instead of reaching a newer texture.
    const TextureId id = _next++;
    _textures[id] = texture;
    _stats.texturesAlive = static_cast<long>(_textures.size());
    ++_stats.texturesCreated;
    return id;
}

void SdlRendererBase::UpdateTexture(TextureId texture, const PixelImage& source) {
    SDL_Texture* sdl = Find(texture);
    // SDL holds the enlarged copy, so the new pixels are enlarged the same way before the sizes
    // are compared: a 2 x 2 image is stored, and updated, as 4 x 4.
    const PixelImage image = Replicated(source);
    int w = 0, h = 0;
    SDL_QueryTexture(sdl, nullptr, nullptr, &w, &h);
    if (w != image.Width() || h != image.Height()) {
        throw std::invalid_argument("Renderer: texture update with a different size");
    }
    SDL_UpdateTexture(sdl, nullptr, image.Data(), image.Pitch());
}

void SdlRendererBase::DestroyTexture(TextureId texture) {
    auto it = _textures.find(texture);
    // Unlike Find, an unknown id is accepted quietly, so destroying twice does no harm.
    if (it == _textures.end()) return;
    SDL_DestroyTexture(it->second);
    _textures.erase(it);
    _stats.texturesAlive = static_cast<long>(_textures.size());
}

void SdlRendererBase::BeginFrame(Color clear) {
    ++_stats.frames;
    _stats.drawCalls = 0;
    _stats.triangles = 0;
    SDL_SetRenderDrawColor(_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(_renderer);
    // SDL_RenderClear ignores the clip, so the old area and clip can be dropped after it.
    // ApplyClip then opens the whole target and takes back `_clippedOut`.
    _area.reset();
    _clip.reset();
    ApplyClip();
}

// The one place that decides what counts as a rectangle, so AreaChangesPixels judges the same
// shapes that DrawTriangles draws. Without indices the vertices are taken in order, three to a
// triangle, and one or two left over are ignored. With nine indices, a matching first pair goes to
// `rect` and the last three to `triangle`.
template <typename RectFn, typename TriangleFn>
void SdlRendererBase::ForEachShape(SDL_Texture* sdl, std::span<const Vertex> vertices,
                                   std::span<const int> indices, RectFn&& rect, TriangleFn&& triangle) const {
    int texW = 0, texH = 0;
    if (sdl != nullptr) SDL_QueryTexture(sdl, nullptr, nullptr, &texW, &texH);
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    auto at = [&](std::size_t k) -> const Vertex& {
        const std::size_t index = indices.empty() ? k : static_cast<std::size_t>(indices[k]);
        // A negative index becomes a huge unsigned value in the cast, so this one test catches it
        // as well.
        if (index >= vertices.size()) throw std::out_of_range("Renderer: vertex index outside the vertices");
        return vertices[index];
    };
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        if (i + 5 < count) {
            const Vertex* pair[6] = {&at(i), &at(i + 1), &at(i + 2), &at(i + 3), &at(i + 4), &at(i + 5)};
            if (auto copy = AsRect(pair, texW, texH)) {
                rect(*copy);
                // Together with the loop's own step this skips both triangles. When the pair does
                // not match, only the first is handed on and the second is tried with its
                // successor.
                i += 3;
                continue;
            }
        }
        triangle(at(i), at(i + 1), at(i + 2));
    }
}

void SdlRendererBase::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                    std::span<const int> indices) {
    // Dropped draws are not counted either, and their texture id is not looked up.
    if (vertices.empty() || _clippedOut) return;
    SDL_Texture* sdl = texture == NO_TEXTURE ? nullptr : Find(texture);
    // Not a thread service: scratch space, refilled by every call.
    thread_local std::vector<Vertex> batch;
    // An index error can throw halfway through a call and leave triangles behind, which must not
    // show up in the next draw.
    batch.clear();
    ForEachShape(
        sdl, vertices, indices,
        [&](const RectCopy& copy) {
            // Waiting triangles come earlier in the input, so they are drawn before the rectangle.
            // Otherwise later shapes could end up underneath.
            FlushGeometry(_renderer, sdl, batch);
            CopyRect(_renderer, sdl, copy);
        },
        [&](const Vertex& a, const Vertex& b, const Vertex& c) { Subdivide(a, b, c, batch, 0); });
    FlushGeometry(_renderer, sdl, batch);
    // Counts one call for each draw that was not dropped, however many SDL calls it took, and the
    // triangles as passed in, before any splitting: six indices count as 2.
    ++_stats.drawCalls;
    _stats.triangles += static_cast<long>((indices.empty() ? vertices.size() : indices.size()) / 3);
}

// Clears nothing, so the target is left as it is outside the areas later passed to ClearArea.
void SdlRendererBase::BeginPartialFrame() {
    ++_stats.frames;
    _stats.drawCalls = 0;
    _stats.triangles = 0;
}

void SdlRendererBase::ClearArea(const PixelRect& area, Color clear) {
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    _area = area;
    // A clip belongs to the area it was set in, so a new area starts without one.
    _clip.reset();
    _clippedOut = false;
    SDL_RenderSetClipRect(_renderer, &rect);
    // Blending is off for the fill, so the clear colour replaces the old pixels, alpha included,
    // instead of mixing with them. It must be back on afterwards for the draws that follow.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderFillRect(_renderer, &rect);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Lifts the clip in SDL itself as well, so nothing of the last area limits what is done to the
// target next.
void SdlRendererBase::EndArea() {
    _area.reset();
    _clip.reset();
    _clippedOut = false;
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlRendererBase::SetClip(const std::optional<PixelRect>& clip) {
    // The shortcut holds only while `_clip` matches what SDL was given, so the methods that set
    // SDL's rectangle for a new area or frame also reset `_clip`.
    if (clip == _clip) return;
    _clip = clip;
    ApplyClip();
}

void SdlRendererBase::ApplyClip() {
    _clippedOut = false;
    if (!_area && !_clip) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    PixelRect r = _area ? *_area : *_clip;
    if (_area && _clip) {
        // The overlap runs from the larger start to the smaller end. Area (0, 0, 100, 100) with
        // clip (80, 50, 50, 20) gives x 80 to 100 and y 50 to 70, so (80, 50, 20, 20).
        const int x0 = std::max(_area->x, _clip->x), y0 = std::max(_area->y, _clip->y);
        const int x1 = std::min(_area->x + _area->width, _clip->x + _clip->width);
        const int y1 = std::min(_area->y + _area->height, _clip->y + _clip->height);
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    // SDL takes an empty rectangle for no clip at all.
    _clippedOut = r.Empty();
    // SDL keeps its previous rectangle here; that does not matter, because DrawTriangles returns
    // early while the flag is set.
    if (_clippedOut) return;
    const SDL_Rect rect{r.x, r.y, r.width, r.height};
    SDL_RenderSetClipRect(_renderer, &rect);
}

// Triangles are filled pixel by pixel from fixed edge equations and 1:1 copies texel by texel, so
// a cut leaves the pixels inside it alone; a scaled copy steps through the texture from where the
// cut starts and may round differently.
bool SdlRendererBase::AreaChangesPixels(TextureId texture, std::span<const Vertex> vertices,
                                        std::span<const int> indices) const {
    SDL_Texture* sdl = texture == NO_TEXTURE ? nullptr : Find(texture);
    bool changes = false;
    ForEachShape(
        sdl, vertices, indices,
        [&](const RectCopy& copy) {
            // A plain fill samples no texture, so cutting it changes nothing.
            if (sdl == nullptr) return;
            // One scaled copy is enough to make the answer true. 32 texels on 32 pixels pass as
            // 1:1, while 32 on 48 differ by 16 and count as scaled.
            changes = changes || std::abs(copy.dst.w - static_cast<float>(copy.src.w)) > 1e-3f ||
                      std::abs(copy.dst.h - static_cast<float>(copy.src.h)) > 1e-3f;
        },
        [](const Vertex&, const Vertex&, const Vertex&) {});
    return changes;
}

}  // namespace platform::render
