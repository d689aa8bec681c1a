#pragma once
// Draws the UI node tree of this thread: every graphic of the draw list in order (canvas sorting
// order, then hierarchy order), through its RectTransform placement (rotation and scale included),
// with its colour, the canvas-renderer colour and the inherited canvas-group alpha. Images draw
// their sprites from the sprite registry (fills and slices come from the image's own mesh), raw
// images their textures, labels their glyphs in NanumGothic.
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/core/Subscription.h"
#include "platform/render/FrameDiff.h"
#include "platform/render/GlyphCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/SpriteTextureCache.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"

namespace platform {
class Image;
class RawImage;
class Text;
struct Texture2D;
}  // namespace platform

namespace platform::render {

class UiRenderer {
public:
    // `fonts` may be null: labels are then not drawn.
    UiRenderer(Renderer& renderer, SpriteRegistry& registry, FontLibrary* fonts);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // One whole frame: clear, every canvas, present.
    void RenderFrame(Color clear = Color::black());
    // The same, unless the frame would be exactly the one drawn last (same triangles, colours
    // and textures): then the backend is left alone and the window keeps showing it. True when
    // it drew. On a backend that keeps its frame, only the areas that changed are drawn again
    // (same pixels as a whole frame): the bounds of every graphic that appeared, went, moved or
    // changed, merged into disjoint rectangles; a whole frame when they cover most of the screen.
    bool DrawIfChanged(Color clear = Color::black());
    // Off: DrawIfChanged always draws whole frames (benchmarks and tests compare the two).
    void SetPartialRedraw(bool on) { _partialRedraw = on; }
    struct FrameReport {
        bool drawn = false;
        bool partial = false;
        std::size_t areas = 0;  // rectangles drawn again (partial frames)
        long pixels = 0;        // pixels drawn again
    };
    // What the last RenderFrame or DrawIfChanged did.
    const FrameReport& LastFrame() const { return _report; }
    // The next DrawIfChanged draws even an unchanged frame (the window was uncovered or lost
    // its contents).
    void Invalidate() { _invalid = true; }
    // The graphics of a draw list into the frame being drawn.
    void Draw(const std::vector<DrawItem>& items);
    // Draws in the loop's render phase from now until the subscription ends, each frame that
    // shows something new (DrawIfChanged).
    Subscription DrawEachFrame(MainLoop& loop, Color clear = Color::black());

    SpriteTextureCache& Sprites() { return _sprites; }
    GlyphCache* Glyphs() { return _glyphs.get(); }

private:
    struct Mesh {
        std::vector<TextureId> textures;  // per vertex of the graphic being submitted
    };
    // The triangles of one frame in draw order, kept to tell an unchanged frame from a new one.
    struct Batch {
        TextureId texture = NO_TEXTURE;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        std::optional<PixelRect> clip;  // the masks above the graphic, in output pixels
        bool operator==(const Batch&) const = default;
    };
    // One graphic's share of a frame, with its hash and bounds in `diffs` at the same index.
    struct Element {
        std::size_t firstVertex = 0, vertexCount = 0;
        std::size_t firstIndex = 0, indexCount = 0;
        std::size_t firstBatch = 0, batchCount = 0;
        signed char fragile = -1;  // AreaChangesPixels for any of its batches; -1 not asked yet
    };
    struct FrameRecord {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::vector<Batch> batches;
        std::vector<Element> elements;
        std::vector<DiffElement> diffs;
        Color clear;
        int width = 0, height = 0;
        void Clear();
        bool SameAs(const FrameRecord& other) const;
        // Element i of this frame and element j of `other` draw the same triangles.
        bool SameElement(std::size_t i, const FrameRecord& other, std::size_t j) const;
    };
    struct RawTexture {
        std::weak_ptr<const Texture2D> source;
        int version = 0;
        TextureId texture = NO_TEXTURE;
        int width = 0, height = 0;
    };

    // Fills _frame with the draw list's triangles.
    void Record(const std::vector<DrawItem>& items, Color clear);
    void Play(const FrameRecord& frame);
    // Draws only what changed since _shown; false when a whole frame is needed.
    bool PlayChanges();
    // Grows the areas until every graphic they cut draws the same cut as whole.
    void HoldFragileWhole(std::vector<PixelRect>& areas);
    bool Fragile(std::size_t element);
    void DrawElement(const Element& element);
    // One batch of `frame`, under its clip.
    void DrawBatch(const FrameRecord& frame, const Batch& batch);
    // Lifts the clip of the last batch, if any.
    void EndClip();
    // The item's mask clip in output pixels; none when nothing masks it.
    std::optional<PixelRect> PixelClip(const DrawItem& item) const;
    // Notes the triangles Submit added since `base` as one element.
    void EndElement(std::size_t firstVertex, std::size_t firstIndex, std::size_t firstBatch);
    void DrawItemNow(const DrawItem& item);
    bool ImageTexture(const DrawItem& item, const Image& image, TextureId& texture);
    bool RawImageTexture(const DrawItem& item, const RawImage& raw, TextureId& texture);
    void TextMesh(const DrawItem& item, const Text& text, VertexHelper& vh, std::vector<TextureId>& textures);
    void Submit(const DrawItem& item, const VertexHelper& vh, const std::vector<TextureId>& textures);
    // Pixels per canvas unit for this item, its scale snapped (see SnapScale).
    Vector2 PixelScale(const DrawItem& item) const;

    Renderer& _renderer;
    SpriteTextureCache _sprites;
    std::unique_ptr<GlyphCache> _glyphs;
    std::unordered_map<const Texture2D*, RawTexture> _rawTextures;
    Vector2 _screenToOutput{1, 1};
    float _screenHeight = 0;
    Mesh _mesh;
    VertexHelper _vh;
    std::vector<DrawItem> _items;  // the draw list of the frame being recorded, kept for its storage
    FrameRecord _frame, _shown;
    std::optional<PixelRect> _clipNow;  // what the backend was last told to clip to
    bool _invalid = true;
    bool _partialRedraw = true;
    FrameReport _report;
};

// Points the UI's sprite metrics (native sizes for SetNativeSize and preserveAspect) at the
// registry for as long as the returned subscription lives.
Subscription InstallSpriteMetrics(SpriteRegistry& registry);

}  // namespace platform::render
