/*
 * Keeps a table of live texture ids and their sizes in place of real textures, and turns misuse
 * into exceptions: drawing with or updating an unknown id throws, and so does an update of another
 * size. Otherwise the calls only move the counters in the stats.
 */
#include "platform/render/NullRenderer.h"

#include <stdexcept>
#include <string>

namespace platform::render {

TextureId NullRenderer::CreateTexture(const PixelImage& image) {
    // Ids count up and are not handed out again after a destroy, so a stale id is noticed.
    const TextureId id = _next++;
    _sizes[id] = {image.Width(), image.Height()};
    _stats.texturesAlive = static_cast<long>(_sizes.size());
    ++_stats.texturesCreated;
    return id;
}

void NullRenderer::UpdateTexture(TextureId texture, const PixelImage& image) {
    auto it = _sizes.find(texture);
    if (it == _sizes.end())
        throw std::invalid_argument("NullRenderer: unknown texture " + std::to_string(texture));
    if (it->second != std::pair{image.Width(), image.Height()}) {
        throw std::invalid_argument("NullRenderer: texture update with a different size");
    }
}

void NullRenderer::DestroyTexture(TextureId texture) {
    // An unknown id is ignored here, unlike in the other calls.
    _sizes.erase(texture);
    _stats.texturesAlive = static_cast<long>(_sizes.size());
}

void NullRenderer::BeginFrame(Color) {
    ++_stats.frames;
    _stats.drawCalls = 0;
    _stats.triangles = 0;
}

void NullRenderer::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                 std::span<const int> indices) {
    if (texture != NO_TEXTURE && !_sizes.contains(texture)) {
        throw std::invalid_argument("NullRenderer: draw with unknown texture " + std::to_string(texture));
    }
    ++_stats.drawCalls;
    // A quad of 4 vertices and 6 indices counts 6 / 3 = 2 triangles; 6 vertices without indices
    // count 2 as well.
    _stats.triangles += static_cast<long>((indices.empty() ? vertices.size() : indices.size()) / 3);
}

}  // namespace platform::render
