/*
 * Turns a list of draw items into flat arrays of vertices, indices and batches in output pixels,
 * then plays them to a backend, redrawing only the changed areas when it can. Record fills _frame
 * item by item: a texture and a mesh are found, Submit appends the transformed triangles, and
 * EndElement adds the hash and bounds used for diffing. RenderFrame and DrawIfChanged then swap
 * _frame with _shown, so the next frame is compared with the last one drawn. The output scale, the
 * current clip and the scratch mesh are members shared by these steps, so Record has to run before
 * anything is played.
 */
#include "platform/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpriteMetrics.h"
#include "platform/ui/Text.h"

namespace platform::render {
namespace {

// Submit snaps only such items to whole pixels. A half turn fails the test too, since a and d are
// then negative.
bool IsAxisAligned(const Affine2D& m) {
    return std::abs(m.b) < 1e-6f && std::abs(m.c) < 1e-6f && m.a > 0 && m.d > 0;
}

FontFace FaceOf(bool bold, bool italic) {
    if (bold) return italic ? FontFace::BoldItalic : FontFace::Bold;
    return italic ? FontFace::Italic : FontFace::Regular;
}

// Relies on the anchors being numbered row by row, three to a row: 5 gives horizontal 5 % 3 = 2
// and vertical 5 / 3 = 1.
void Align(TextAnchor anchor, TextLayoutParams& p) {
    const int a = static_cast<int>(anchor);
    p.horizontal = static_cast<HorizontalAlign>(a % 3);
    p.vertical = static_cast<VerticalAlign>(a / 3);
}

// The label's runs at `pixelsPerUnit` pixels per canvas unit of font size.
std::vector<LayoutRun> LayoutRuns(const std::vector<Text::Run>& runs, float pixelsPerUnit) {
    std::vector<LayoutRun> out;
    for (const auto& run : runs) {
        // Rounded to the nearest pixel size, so 14 at 1.5 pixels per unit is 21. The lower limit
        // keeps a tiny scale from asking for a glyph size of 0.
        const int px =
            std::clamp(static_cast<int>(std::lround(static_cast<float>(run.fontSize) * pixelsPerUnit)), 1,
                       FontLibrary::MAX_PIXEL_SIZE);
        out.push_back({DecodeUtf8(run.text), run.color, px, FaceOf(run.bold, run.italic)});
    }
    return out;
}

// The xor comes before the multiplication, so the same words in another order give another hash.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    return (hash ^ word) * 0x100000001b3ULL;
}

// The pixels a triangle list may touch: its box widened by a pixel for the backends' rounding,
// within the target.
PixelRect BoundsOf(std::span<const Vertex> vertices, int width, int height) {
    if (vertices.empty()) return {};
    float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
    for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // Clamping happens on the float, because casting a far-off coordinate straight to int could
    // overflow. A mesh wholly beyond one edge gets both sides on the limit and so an empty box.
    auto clampTo = [](float v, int limit) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit)));
    };
    // For x from 10.2 to 20.5 this gives left 10 - 1 = 9 and right 21 + 1 = 22, a width of 13.
    const int left = clampTo(std::floor(x0) - 1, width), right = clampTo(std::ceil(x1) + 1, width);
    const int top = clampTo(std::floor(y0) - 1, height), bottom = clampTo(std::ceil(y1) + 1, height);
    return {left, top, right - left, bottom - top};
}

PixelImage FromTexture2D(const Texture2D& texture) {
    PixelImage image(texture.width, texture.height);
    // Clamped first so that a colour outside 0 to 1 cannot wrap around in the byte; 0.5 becomes
    // 128.
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            const Color c = texture.GetPixel(x, texture.height - 1 - y);  // its rows start at the bottom
            image.Set(x, y, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
        }
    }
    return image;
}

}  // namespace

// Without fonts _glyphs stays null, which is what Record and TextMesh test before they touch
// glyphs.
UiRenderer::UiRenderer(Renderer& renderer, SpriteRegistry& registry, FontLibrary* fonts)
    : _renderer(renderer), _sprites(registry, renderer) {
    if (fonts != nullptr) _glyphs = std::make_unique<GlyphCache>(*fonts, renderer);
}

// Raw textures are created straight on the renderer, outside the sprite cache, so they are given
// back here. The renderer must therefore outlive this object.
UiRenderer::~UiRenderer() {
    for (auto& [key, raw] : _rawTextures) _renderer.DestroyTexture(raw.texture);
}

// The vectors keep their capacity, so the two records that are swapped each frame reuse their
// storage. The clear colour and the size stay as they are until Record sets them.
void UiRenderer::FrameRecord::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    elements.clear();
    diffs.clear();
}

// Offsets are compared relative to each element's own start, so a graphic still matches when
// others before it came or went. If its first vertex moved from 40 to 44, indices 41 and 45 both
// count as 1.
bool UiRenderer::FrameRecord::SameElement(std::size_t i, const FrameRecord& other, std::size_t j) const {
    const Element& a = elements[i];
    const Element& b = other.elements[j];
    if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount || a.batchCount != b.batchCount)
        return false;
    // Bytes are stricter than float equality: 0.0 and -0.0 count as different, which costs a
    // redraw but never misses a change.
    if (std::memcmp(&vertices[a.firstVertex], &other.vertices[b.firstVertex],
                    a.vertexCount * sizeof(Vertex)) != 0)
        return false;
    for (std::size_t k = 0; k < a.indexCount; ++k) {
        if (indices[a.firstIndex + k] - static_cast<int>(a.firstVertex) !=
            other.indices[b.firstIndex + k] - static_cast<int>(b.firstVertex))
            return false;
    }
    for (std::size_t k = 0; k < a.batchCount; ++k) {
        const Batch& x = batches[a.firstBatch + k];
        const Batch& y = other.batches[b.firstBatch + k];
        if (x.texture != y.texture || x.indexCount != y.indexCount || x.clip != y.clip ||
            x.firstIndex - a.firstIndex != y.firstIndex - b.firstIndex)
            return false;
    }
    return true;
}

// Elements and diffs are left out because they only divide up and summarise the arrays compared
// here. The empty test keeps memcmp from being handed the null data pointer of an empty vector.
bool UiRenderer::FrameRecord::SameAs(const FrameRecord& other) const {
    auto sameBytes = [](const auto& a, const auto& b) {
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    return width == other.width && height == other.height && clear == other.clear &&
           batches == other.batches && sameBytes(indices, other.indices) &&
           sameBytes(vertices, other.vertices);
}

// After the swap _shown describes what was just played, and the old _shown becomes the storage for
// the next recording.
void UiRenderer::RenderFrame(Color clear) {
    DrawList::Collect(_items);
    Record(_items, clear);
    Play(_frame);
    std::swap(_frame, _shown);
    _invalid = false;
}

// The frame is recorded in full even when nothing gets drawn, since the comparison needs its
// triangles.
bool UiRenderer::DrawIfChanged(Color clear) {
    DrawList::Collect(_items);
    Record(_items, clear);
    // While _invalid is set, equal records prove nothing about what the window shows, so the frame
    // is drawn regardless. On a match no swap is needed, as both records hold the same triangles.
    if (!_invalid && _frame.SameAs(_shown)) {
        _report = {};
        return false;
    }
    if (!PlayChanges()) Play(_frame);
    std::swap(_frame, _shown);
    _invalid = false;
    return true;
}

// Each return of false comes before the first drawing call, so the caller can still play the whole
// frame from the start.
bool UiRenderer::PlayChanges() {
    if (_invalid || !_partialRedraw || !_renderer.KeepsFrame() || _frame.width != _shown.width ||
        _frame.height != _shown.height || !(_frame.clear == _shown.clear))
        return false;
    // The callback's indices follow the order of the two lists: i belongs to the frame last shown,
    // j to the new one.
    std::vector<PixelRect> areas =
        ChangedAreas(_shown.diffs, _frame.diffs,
                     [this](std::size_t i, std::size_t j) { return _shown.SameElement(i, _frame, j); });
    // Has to come before the pixels are counted, because it can enlarge the areas.
    HoldFragileWhole(areas);
    // The limit is 60 percent of the target: at 1000 by 500 pixels, 300000 are still drawn in
    // parts and 300001 lead to a whole frame.
    long pixels = 0;
    for (const PixelRect& area : areas) pixels += area.Area();
    // Most of the screen: one whole frame costs less than the areas one by one.
    if (pixels * 10 > static_cast<long>(_frame.width) * _frame.height * 6) return false;
    _report = {true, true, areas.size(), pixels};
    // The records can differ without any pixel area to redraw. The frame then counts as drawn with
    // zero areas, the backend is not touched, and the caller still swaps the records.
    if (areas.empty()) return true;
    _renderer.BeginPartialFrame();
    for (const PixelRect& area : areas) {
        _renderer.ClearArea(area, _frame.clear);
        // The clip noted for the previous area does not carry over, so the next clipped batch
        // sends its clip again even if it is the same one.
        _clipNow.reset();
        // Walks the elements in recorded order so that overlapping graphics stack as in a whole
        // frame. A graphic that reaches into two areas is drawn once for each.
        for (std::size_t j = 0; j < _frame.elements.size(); ++j)
            if (Overlap(area, _frame.diffs[j].bounds)) DrawElement(_frame.elements[j]);
    }
    EndClip();
    _renderer.EndFrame();
    return true;
}

// Runs until a pass adds nothing, because bounds added for one graphic may cut through another
// that was untouched before.
void UiRenderer::HoldFragileWhole(std::vector<PixelRect>& areas) {
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t j = 0; j < _frame.elements.size(); ++j) {
            const PixelRect& bounds = _frame.diffs[j].bounds;
            for (const PixelRect& area : areas) {
                // Only a partial cut matters: a graphic outside the area is not drawn for it, and
                // one wholly inside is drawn complete.
                if (!Overlap(area, bounds) || Contains(area, bounds)) continue;
                if (Fragile(j)) {
                    areas.push_back(bounds);
                    grew = true;
                }
                // One cut settles the matter for this graphic. Leaving the loop is also required
                // after push_back, which may have moved the vector being iterated.
                break;
            }
        }
        // The added bounds overlap the area that cut them, so they are merged before the next pass
        // looks for new cuts.
        if (grew) MergeOverlaps(areas);
    }
}

// Asks the backend once per element and keeps the answer in it, stopping at the first batch that
// says yes. Record builds new elements, so an answer never outlives its frame.
bool UiRenderer::Fragile(std::size_t index) {
    Element& element = _frame.elements[index];
    if (element.fragile < 0) {
        element.fragile = 0;
        for (std::size_t k = 0; k < element.batchCount && element.fragile == 0; ++k) {
            const Batch& b = _frame.batches[element.firstBatch + k];
            if (_renderer.AreaChangesPixels(
                    b.texture, _frame.vertices,
                    std::span<const int>(_frame.indices).subspan(b.firstIndex, b.indexCount)))
                element.fragile = 1;
        }
    }
    return element.fragile == 1;
}

// The element must come from _frame, since its batch numbers are looked up there.
void UiRenderer::DrawElement(const Element& element) {
    for (std::size_t k = 0; k < element.batchCount; ++k)
        DrawBatch(_frame, _frame.batches[element.firstBatch + k]);
}

// Sends a clip only when it differs from the last one sent. The whole vertex array is passed each
// time because the indices count from the start of the frame, not of the batch.
void UiRenderer::DrawBatch(const FrameRecord& frame, const Batch& b) {
    if (b.clip != _clipNow) {
        _renderer.SetClip(b.clip);
        _clipNow = b.clip;
    }
    _renderer.DrawTriangles(b.texture, frame.vertices,
                            std::span<const int>(frame.indices).subspan(b.firstIndex, b.indexCount));
}

// Leaves the backend unclipped for whatever is drawn next, and makes no call when no clip is in
// force.
void UiRenderer::EndClip() {
    if (!_clipNow) return;
    _renderer.SetClip(std::nullopt);
    _clipNow.reset();
}

// The callback holds a plain pointer to this object, so the subscription must end before the
// renderer is destroyed.
Subscription UiRenderer::DrawEachFrame(MainLoop& loop, Color clear) {
    return loop.Add(FramePhase::Render, [this, clear] { DrawIfChanged(clear); });
}

// Neither begins nor ends a frame: the caller has one open. The clear colour is only stored in the
// record and never sent.
void UiRenderer::Draw(const std::vector<DrawItem>& items) {
    Record(items, Color::clear());
    _clipNow.reset();
    for (const Batch& b : _frame.batches) DrawBatch(_frame, b);
    EndClip();
    _invalid = true;  // drawn into someone else's frame: the record no longer matches the window
}

// Reports the whole target as one area, then sends the batches in recorded order between
// BeginFrame and EndFrame.
void UiRenderer::Play(const FrameRecord& frame) {
    _report = {true, false, 1, static_cast<long>(frame.width) * frame.height};
    _renderer.BeginFrame(frame.clear);
    _clipNow.reset();
    for (const Batch& b : frame.batches) DrawBatch(frame, b);
    EndClip();
    _renderer.EndFrame();
}

void UiRenderer::Record(const std::vector<DrawItem>& items, Color clear) {
    _frame.Clear();
    _frame.clear = clear;
    // The size is set before any item is handled, because PixelClip and EndElement clamp to it.
    _frame.width = _renderer.Width();
    _frame.height = _renderer.Height();
    _sprites.BeginFrame();
    if (_glyphs) _glyphs->BeginFrame();
    const Vector2 screen = Screen::size();
    _screenHeight = screen.y;
    // Output pixels per screen unit: 1920 pixels over a screen 960 wide give 2. An empty screen
    // falls back to 1 rather than dividing by zero.
    _screenToOutput = {screen.x > 0 ? static_cast<float>(_renderer.Width()) / screen.x : 1.0f,
                       screen.y > 0 ? static_cast<float>(_renderer.Height()) / screen.y : 1.0f};
    for (const DrawItem& item : items) DrawItemNow(item);
    // Raw textures whose source is gone are dropped.
    std::erase_if(_rawTextures, [this](auto& entry) {
        // The previous record may still name such a texture, which does no harm: _shown is only
        // compared, never played.
        if (!entry.second.source.expired()) return false;
        _renderer.DestroyTexture(entry.second.texture);
        return true;
    });
}

// No value means unmasked, while an empty rectangle means everything is masked away; DrawItemNow
// depends on the difference.
std::optional<PixelRect> UiRenderer::PixelClip(const DrawItem& item) const {
    if (!item.clip) return std::nullopt;
    const Rect& r = *item.clip;
    auto edge = [](float v, int limit) {
        return static_cast<int>(std::clamp(std::round(v), 0.0f, static_cast<float>(limit)));
    };
    // Edges are rounded rather than sizes, so two masks that share an edge also share it in
    // pixels.
    const int left = edge(r.x * _screenToOutput.x, _frame.width);
    const int right = edge((r.x + r.width) * _screenToOutput.x, _frame.width);
    // Output y runs down while canvas y runs up. With a screen height of 100 and a scale of 2, a
    // clip at y 10 of height 20 runs from (100 - 30) * 2 = 140 to (100 - 10) * 2 = 180.
    const int top = edge((_screenHeight - (r.y + r.height)) * _screenToOutput.y, _frame.height);
    const int bottom = edge((_screenHeight - r.y) * _screenToOutput.y, _frame.height);
    return PixelRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// The canvas's own scale is kept exact and only the item's scale on top of it is snapped. With a
// canvas scale of 2 and a world scale of 2.5 at one pixel per unit, the result is 2 *
// SnapScale(1.25).
Vector2 UiRenderer::PixelScale(const DrawItem& item) const {
    const Affine2D& m = item.localToWorld;
    const float canvas = item.sortRoot != nullptr ? item.sortRoot->scaleFactor() : 1.0f;
    // Lengths of the matrix columns, which a rotation leaves unchanged.
    const Vector2 world{std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
    const Vector2 base{canvas * _screenToOutput.x, canvas * _screenToOutput.y};
    // A zero scale makes the callers skip the item, and is caught here before the division.
    if (base.x <= 0 || base.y <= 0) return {0, 0};
    return {base.x * SnapScale(world.x * _screenToOutput.x / base.x),
            base.y * SnapScale(world.y * _screenToOutput.y / base.y)};
}

void UiRenderer::DrawItemNow(const DrawItem& item) {
    Graphic& graphic = *item.graphic;
    const Color renderer = graphic.canvasRendererColor();
    // Fully transparent graphics are left out before any texture or mesh is made for them.
    if (item.group.alpha <= 0 || renderer.a <= 0) return;
    if (item.clip && PixelClip(item)->Empty()) return;  // masked out whole
    std::vector<TextureId> textures;
    if (auto* text = dynamic_cast<const Text*>(&graphic)) {
        TextMesh(item, *text, _vh, textures);
    } else {
        // NO_TEXTURE with drawable still true is a plain coloured graphic, whereas drawable false
        // means there is nothing to show. Graphics that are neither images nor raw images take the
        // first path.
        TextureId texture = NO_TEXTURE;
        bool drawable = true;
        if (auto* image = dynamic_cast<const Image*>(&graphic))
            drawable = ImageTexture(item, *image, texture);
        if (auto* raw = dynamic_cast<const RawImage*>(&graphic))
            drawable = RawImageTexture(item, *raw, texture);
        if (!drawable) return;
        graphic.BuildMesh(_vh);
        textures.assign(1, texture);
    }
    Submit(item, _vh, textures);
}

// Asks for the sprite at the size it will have on the output: 100 units at 1.5 pixels per unit
// need 150 pixels. An image without a sprite succeeds and leaves the texture as it was.
bool UiRenderer::ImageTexture(const DrawItem& item, const Image& image, TextureId& texture) {
    if (image.sprite.empty()) return true;
    const Rect r = image.GetDrawingRect();
    const Vector2 scale = PixelScale(item);
    const int w = static_cast<int>(std::lround(std::abs(r.width) * scale.x));
    const int h = static_cast<int>(std::lround(std::abs(r.height) * scale.y));
    // A side that rounds to zero pixels has nothing to paint, so the whole graphic is skipped.
    if (w <= 0 || h <= 0) return false;
    // Pixels per canvas unit: what a stretched recipe keeps its corners and borders in.
    texture = _sprites.Get(image.sprite, w, h, std::sqrt(scale.x * scale.y)).texture;
    return true;
}

// A texture object takes precedence over a path. Its backend copy is reused while the version
// stays the same, refilled when only the version changed, and made anew when the size changed as
// well.
bool UiRenderer::RawImageTexture(const DrawItem& item, const RawImage& raw, TextureId& texture) {
    if (raw.texture) {
        // Inserts an empty entry on first sight, whose NO_TEXTURE makes the test below treat it as
        // new.
        auto& entry = _rawTextures[raw.texture.get()];
        const Texture2D& source = *raw.texture;
        // The address alone is not enough: a new texture can be allocated where a freed one was.
        // The expired weak pointer tells that the entry belonged to the old one.
        const bool same = entry.texture != NO_TEXTURE && !entry.source.expired();
        if (same && entry.version != source.version && entry.width == source.width &&
            entry.height == source.height) {
            // A video's next picture: into the texture it has, not a new one every frame.
            _renderer.UpdateTexture(entry.texture, FromTexture2D(source));
            entry.version = source.version;
        } else if (!same || entry.version != source.version) {
            if (entry.texture != NO_TEXTURE) _renderer.DestroyTexture(entry.texture);
            // Reset before the size check, so that returning there leaves no destroyed texture id
            // in the map.
            entry = {};
            if (source.width <= 0 || source.height <= 0) return false;
            entry = {raw.texture, source.version, _renderer.CreateTexture(FromTexture2D(source)),
                     source.width, source.height};
        }
        texture = entry.texture;
        return true;
    }
    if (raw.texturePath.empty()) return true;
    const Rect r = raw.Transform().rect();
    const Vector2 scale = PixelScale(item);
    const int w = static_cast<int>(std::lround(std::abs(r.width) * scale.x));
    const int h = static_cast<int>(std::lround(std::abs(r.height) * scale.y));
    if (w <= 0 || h <= 0) return false;
    texture = _sprites.Get(raw.texturePath, w, h, std::sqrt(scale.x * scale.y)).texture;
    return true;
}

// Lays the label out in pixels and converts the result back to canvas units, so Submit can treat
// it like any other mesh. When there is nothing to lay out, textures stays empty and Submit drops
// the item.
void UiRenderer::TextMesh(const DrawItem& item, const Text& text, VertexHelper& vh,
                          std::vector<TextureId>& textures) {
    vh.Clear();
    textures.clear();
    if (!_glyphs || text.text.empty()) return;
    const Vector2 scale = PixelScale(item);
    // A font size is a single number, so unequal scales are averaged geometrically: 2 and 8 give
    // 4.
    const float ps = std::sqrt(scale.x * scale.y);
    if (ps <= 0) return;
    const Rect r = item.rect;
    TextLayoutParams params;
    Align(text.alignment, params);
    // The box is converted to the layout's pixels, the unit the glyphs are measured in: 200 units
    // at 1.5 are 300.
    params.boxWidth = r.width * ps;
    params.boxHeight = r.height * ps;
    params.wrap = text.horizontalOverflow == HorizontalWrapMode::Wrap;
    params.truncate = text.verticalOverflow == VerticalWrapMode::Truncate;
    params.lineSpacing = text.lineSpacing;
    const auto runs = text.GetRuns();
    auto layoutRuns = [&](float factor) { return LayoutRuns(runs, factor * ps); };
    float factor = 1;
    if (text.resizeTextForBestFit && text.fontSize > 0) {
        // The largest size in [min, max] whose layout fits the box.
        int lo = std::max(1, text.resizeTextMinSize), hi = std::max(lo, text.resizeTextMaxSize);
        while (lo < hi) {
            // Rounding up guarantees progress: with lo 10 and hi 11, rounding down would try 10
            // forever. If 20 is the largest fit in 10 to 40, the tries are 25, 17, 21, 19 and 20.
            // If not even the minimum fits, it is used anyway.
            const int mid = (lo + hi + 1) / 2;
            const auto m =
                LayoutText(*_glyphs, layoutRuns(static_cast<float>(mid) / static_cast<float>(text.fontSize)),
                           params, true);
            if (m.width <= params.boxWidth + 0.5f && m.height <= params.boxHeight + 0.5f)
                lo = mid;
            else
                hi = mid - 1;
        }
        // Relative to the label's own size, so runs with sizes of their own grow in proportion:
        // going from 20 to 30 turns a run of 10 into 15.
        factor = static_cast<float>(lo) / static_cast<float>(text.fontSize);
    }
    const TextLayoutResult layout = LayoutText(*_glyphs, layoutRuns(factor), params);
    _glyphs->Upload();
    const float top = r.y + r.height;
    for (const PlacedGlyph& g : layout.glyphs) {
        // Whole layout pixels keep unscaled glyphs texel for texel on screen.
        const float x0 = r.x + std::round(g.topLeft.x) / ps, y1 = top - std::round(g.topLeft.y) / ps;
        // Dividing by ps undoes the layout scale: at 2 pixels per unit a glyph 10 texels wide
        // spans 5 units.
        const float x1 = x0 + g.glyph->size.x / ps, y0 = y1 - g.glyph->size.y / ps;
        const Rect& uv = g.glyph->uv;
        // Layout uvs run down the atlas; mesh uvs run up, as for sprites.
        vh.AddQuad({{x0, y0}, g.color, {uv.x, 1 - (uv.y + uv.height)}}, {{x0, y1}, g.color, {uv.x, 1 - uv.y}},
                   {{x1, y1}, g.color, {uv.x + uv.width, 1 - uv.y}},
                   {{x1, y0}, g.color, {uv.x + uv.width, 1 - (uv.y + uv.height)}});
        // One entry for each corner of the quad, keeping textures in step with the vertices.
        textures.insert(textures.end(), 4, g.glyph->texture);
    }
    // Comes last because modifiers work on the finished quads. They may add vertices but do not
    // see textures, which Submit allows for.
    text.ApplyMeshModifiers(vh);
}

void UiRenderer::Submit(const DrawItem& item, const VertexHelper& vh,
                        const std::vector<TextureId>& textures) {
    // An empty textures list has to stop here, since its size is the divisor in the lookup below.
    if (vh.vertices.empty() || vh.indices.empty() || textures.empty()) return;
    const Affine2D& m = item.localToWorld;
    const Color tint = item.graphic->canvasRendererColor() * Color{1, 1, 1, item.group.alpha};
    // Unrotated items start on a whole output pixel, so sprites painted at their size map texel to pixel.
    Vector2 shift{0, 0};
    if (IsAxisAligned(m)) {
        // The top left corner of the rectangle, as output y runs down. If it lands at x 10.3, each
        // vertex moves by -0.3, so the size is unaffected.
        const Vector2 corner = m.Apply({item.rect.x, item.rect.y + item.rect.height});
        const Vector2 out{corner.x * _screenToOutput.x, (_screenHeight - corner.y) * _screenToOutput.y};
        shift = {std::round(out.x) - out.x, std::round(out.y) - out.y};
    }
    const std::optional<PixelRect> clip = PixelClip(item);
    _mesh.textures.clear();
    const std::size_t n = textures.size();
    // Starting positions taken before anything is appended; they turn mesh indices into frame
    // indices and tell EndElement what this item added.
    const std::size_t base = _frame.vertices.size();
    const std::size_t firstIndex = _frame.indices.size(), firstBatch = _frame.batches.size();
    for (std::size_t i = 0; i < vh.vertices.size(); ++i) {
        const UIVertex& v = vh.vertices[i];
        const Vector2 world = m.Apply(v.position);
        _frame.vertices.push_back(
            {{world.x * _screenToOutput.x + shift.x, (_screenHeight - world.y) * _screenToOutput.y + shift.y},
             v.color * tint,
             {v.uv.x, 1 - v.uv.y}});
        // Effects that copy the mesh (shadows, outlines) repeat the vertices in blocks.
        _mesh.textures.push_back(n == 1 ? textures[0] : textures[i % n]);
    }
    // Consecutive triangles on one texture go in one call.
    std::size_t start = 0;
    // Only neighbouring triangles are joined, since reordering would change what covers what:
    // textures A A B A give three batches. The inner loop takes at least one triangle, so start
    // advances, and one or two leftover indices are ignored.
    while (start + 2 < vh.indices.size()) {
        const TextureId texture = _mesh.textures[vh.indices[start]];
        std::size_t end = start;
        const std::size_t first = _frame.indices.size();
        while (end + 2 < vh.indices.size() && _mesh.textures[vh.indices[end]] == texture) {
            for (int k = 0; k < 3; ++k)
                _frame.indices.push_back(static_cast<int>(base + vh.indices[end + k]));
            end += 3;
        }
        _frame.batches.push_back({texture, first, _frame.indices.size() - first, clip});
        start = end;
    }
    EndElement(base, firstIndex, firstBatch);
}

void UiRenderer::EndElement(std::size_t firstVertex, std::size_t firstIndex, std::size_t firstBatch) {
    Element element{firstVertex, _frame.vertices.size() - firstVertex,
                    firstIndex,  _frame.indices.size() - firstIndex,
                    firstBatch,  _frame.batches.size() - firstBatch};
    // Fewer than three indices make no batch, and such an item gets no element.
    if (element.batchCount == 0) return;
    const std::span<const Vertex> vertices(&_frame.vertices[firstVertex], element.vertexCount);
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    // The vertex is hashed in whole 64-bit words, so no bytes may be left over at its end.
    static_assert(sizeof(Vertex) % sizeof(std::uint64_t) == 0);
    for (const Vertex& v : vertices) {
        std::uint64_t words[sizeof(Vertex) / sizeof(std::uint64_t)];
        std::memcpy(words, &v, sizeof v);
        for (std::uint64_t w : words) hash = Mix(hash, w);
    }
    // Indices are hashed relative to the element's first vertex, as SameElement compares them, so
    // a shift within the frame does not change the hash.
    for (std::size_t k = firstIndex; k < _frame.indices.size(); ++k)
        hash = Mix(hash, static_cast<std::uint64_t>(_frame.indices[k] - static_cast<int>(firstVertex)));
    for (std::size_t k = firstBatch; k < _frame.batches.size(); ++k)
        hash = Mix(Mix(hash, _frame.batches[k].texture), _frame.batches[k].indexCount);
    PixelRect bounds = BoundsOf(vertices, _frame.width, _frame.height);
    if (const auto& clip = _frame.batches[firstBatch].clip) {
        // Every batch of a graphic has its clip; what it draws stays inside it.
        hash = Mix(Mix(Mix(Mix(hash, clip->x), clip->y), clip->width), clip->height);
        bounds = Intersection(bounds, *clip);
    }
    // Both lists grow together, because other methods use one index for an element and its diff.
    _frame.elements.push_back(element);
    _frame.diffs.push_back({hash, bounds});
}

// The registry is held by reference and must outlive the subscription. Ending the subscription
// puts the earlier provider back, so nested installs should end in reverse order.
Subscription InstallSpriteMetrics(SpriteRegistry& registry) {
    auto previous =
        SpriteMetricsProvider::Set([&registry](const std::string& path) -> std::optional<SpriteMetrics> {
            // A placeholder has no real size to report, so the path counts as having no metrics.
            if (registry.SourceOf(path) == SpriteSource::Placeholder) return std::nullopt;
            return SpriteMetrics{registry.NaturalSize(path), {0, 0, 0, 0}};
        });
    return Subscription(
        [previous = std::move(previous)]() mutable { SpriteMetricsProvider::Set(std::move(previous)); });
}

}  // namespace platform::render
