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

struct RenderStats {
    long frames = 0;
    long drawCalls = 0;  // since the frame began
    long triangles = 0;  // since the frame began
    long texturesAlive = 0;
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

    // The frame's pixels where the backend keeps them: offscreen the last finished frame, in a
    // window the frame being drawn (read it before EndFrame).
    virtual std::optional<PixelImage> ReadPixels() = 0;

    const RenderStats& Stats() const { return _stats; }

protected:
    RenderStats _stats;
};

}  // namespace platform::render
