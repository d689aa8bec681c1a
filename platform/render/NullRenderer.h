/*
 * Stands in for a real backend where only the calls matter: it reports the size it was constructed
 * with and remembers just enough about textures to reject wrong ids.
 */
#pragma once
// A renderer that draws nothing and counts what it was asked: headless runs and tests.
#include <unordered_map>

#include "platform/render/Renderer.h"

namespace platform::render {

class NullRenderer final : public Renderer {
public:
    NullRenderer(int width = 1080, int height = 1920) : _width(width), _height(height) {}

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    TextureId CreateTexture(const PixelImage& image) override;
    void UpdateTexture(TextureId texture, const PixelImage& image) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color clear) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void EndFrame() override {}
    // There are no pixels to return, so callers have to cope with none.
    std::optional<PixelImage> ReadPixels() override { return std::nullopt; }

private:
    int _width;
    int _height;
    // Starts at 1 because 0 is NO_TEXTURE.
    TextureId _next = 1;
    // Width and height by id; an id is valid exactly while it has an entry here.
    std::unordered_map<TextureId, std::pair<int, int>> _sizes;
};

}  // namespace platform::render
