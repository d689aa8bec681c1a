#include "platform/render/SdlRendererBase.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::render {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// SDL 2.26's software triangle filler overflows on triangles much over 800 x 800 pixels (it
// crashes), so larger triangles are halved along their longest edge until they are small. The
// mapping is affine, so the halves sample exactly as the whole would.
constexpr float MAX_TRIANGLE_BOX = 400.0f * 400.0f;

Vertex Midpoint(const Vertex& a, const Vertex& b) {
    return {(a.position + b.position) * 0.5f, Lerp(a.color, b.color, 0.5f), (a.uv + b.uv) * 0.5f};
}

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

SDL_Vertex ToSdl(const Vertex& v) {
    return SDL_Vertex{SDL_FPoint{v.position.x, v.position.y},
                      SDL_Color{ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                      SDL_FPoint{v.uv.x, v.uv.y}};
}

}  // namespace

SdlRendererBase::~SdlRendererBase() { Detach(); }

void SdlRendererBase::Attach(SDL_Renderer* renderer) {
    if (renderer == nullptr) throw std::runtime_error(std::string("SDL renderer could not be created: ") + SDL_GetError());
    _renderer = renderer;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRendererBase::Detach() {
    for (auto& [id, texture] : _textures) SDL_DestroyTexture(texture);
    _textures.clear();
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    _renderer = nullptr;
    _stats.texturesAlive = 0;
}

SDL_Texture* SdlRendererBase::Find(TextureId texture) const {
    auto it = _textures.find(texture);
    if (it == _textures.end()) throw std::invalid_argument("Renderer: unknown texture " + std::to_string(texture));
    return it->second;
}

TextureId SdlRendererBase::CreateTexture(const PixelImage& image) {
    if (image.Empty()) throw std::invalid_argument("Renderer: a texture needs pixels");
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             image.Width(), image.Height());
    if (texture == nullptr) throw std::runtime_error(std::string("SDL_CreateTexture failed: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(texture, nullptr, image.Data(), image.Pitch());
    const TextureId id = _next++;
    _textures[id] = texture;
    _stats.texturesAlive = static_cast<long>(_textures.size());
    return id;
}

void SdlRendererBase::UpdateTexture(TextureId texture, const PixelImage& image) {
    SDL_Texture* sdl = Find(texture);
    int w = 0, h = 0;
    SDL_QueryTexture(sdl, nullptr, nullptr, &w, &h);
    if (w != image.Width() || h != image.Height()) {
        throw std::invalid_argument("Renderer: texture update with a different size");
    }
    SDL_UpdateTexture(sdl, nullptr, image.Data(), image.Pitch());
}

void SdlRendererBase::DestroyTexture(TextureId texture) {
    auto it = _textures.find(texture);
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
}

void SdlRendererBase::DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty()) return;
    SDL_Texture* sdl = texture == NO_TEXTURE ? nullptr : Find(texture);
    thread_local std::vector<Vertex> triangles;
    thread_local std::vector<SDL_Vertex> converted;
    triangles.clear();
    const std::size_t count = indices.empty() ? vertices.size() : indices.size();
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        auto at = [&](std::size_t k) -> const Vertex& {
            const std::size_t index = indices.empty() ? k : static_cast<std::size_t>(indices[k]);
            if (index >= vertices.size()) throw std::out_of_range("Renderer: vertex index outside the vertices");
            return vertices[index];
        };
        Subdivide(at(i), at(i + 1), at(i + 2), triangles, 0);
    }
    converted.resize(triangles.size());
    std::transform(triangles.begin(), triangles.end(), converted.begin(), ToSdl);
    const int rc = SDL_RenderGeometry(_renderer, sdl, converted.data(), static_cast<int>(converted.size()), nullptr, 0);
    if (rc != 0) throw std::runtime_error(std::string("SDL_RenderGeometry failed: ") + SDL_GetError());
    ++_stats.drawCalls;
    _stats.triangles += static_cast<long>((indices.empty() ? vertices.size() : indices.size()) / 3);
}

}  // namespace platform::render
