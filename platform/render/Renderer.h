#pragma once
// What the UI walker draws through: textured, vertex-coloured triangles in output pixels, with
// straight-alpha blending. Backends: a window (SDL_Renderer, vsync), an offscreen software
// surface that can be saved as PNG, and a null one that only counts.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/PixelImage.h"

namespace platform::render {

using TextureId = std::uint32_t;
inline constexpr TextureId NO_TEXTURE = 0;  // untextured: the vertex colours alone

struct Vertex {
    Vector2 position;  // output pixels, origin top-left, y down
    Color color;       // multiplies the texel
    Vector2 uv;        // 0..1 across the texture
};

// Whole output pixels, origin top-left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
    bool Empty() const { return width <= 0 || height <= 0; }
    long Area() const { return Empty() ? 0 : static_cast<long>(width) * height; }
};

struct RenderStats {
    long frames = 0;
    long drawCalls = 0;  // since the frame began
    long triangles = 0;  // since the frame began
    long texturesAlive = 0;
    long texturesCreated = 0;  // since the renderer began: what a steady screen must not add to
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual TextureId CreateTexture(const PixelImage& image) = 0;
    // Same size as at creation.
    virtual void UpdateTexture(TextureId texture, const PixelImage& image) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    virtual void BeginFrame(Color clear) = 0;
    // `indices` may be empty: then every three vertices make a triangle.
    virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    // Presents the frame (window) or finishes it (offscreen).
    virtual void EndFrame() = 0;

    // Partial frames, for backends whose target still holds the last finished frame when the next
    // one begins. A partial frame begins without clearing; each ClearArea limits the drawing that
    // follows to its area and fills the area with `clear` (replacing, not blending); EndFrame
    // presents. Backends without a lasting target say false and are only given whole frames.
    virtual bool KeepsFrame() const { return false; }
    virtual void BeginPartialFrame() {}
    virtual void ClearArea(const PixelRect& /*area*/, Color /*clear*/) {}
    // Whether these triangles, drawn limited to an area, could give other pixels inside it than
    // drawn whole (a scaled copy resamples from where the area cuts it): such a draw is only ever
    // given an area that holds it whole.
    virtual bool AreaChangesPixels(TextureId /*texture*/, std::span<const Vertex> /*vertices*/,
                                   std::span<const int> /*indices*/) const {
        return true;
    }

    // Limits the drawing that follows to `clip` (output pixels), within the area of a partial
    // frame; none lifts the limit. BeginFrame and ClearArea start without one. A backend that
    // cannot clip draws nothing where the clip is empty and everything else whole.
    virtual void SetClip(const std::optional<PixelRect>& /*clip*/) {}

    // The frame's pixels where the backend keeps them: offscreen the last finished frame, in a
    // window the frame being drawn (read it before EndFrame).
    virtual std::optional<PixelImage> ReadPixels() = 0;

    const RenderStats& Stats() const { return _stats; }

protected:
    RenderStats _stats;
};

}  // namespace platform::render
