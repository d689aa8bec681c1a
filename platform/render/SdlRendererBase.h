#pragma once
// The part of the window and offscreen backends that is one SDL_Renderer: textures and triangles.
#include <unordered_map>

#include "platform/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::render {

class SdlRendererBase : public Renderer {
public:
    ~SdlRendererBase() override;
    SdlRendererBase(const SdlRendererBase&) = delete;
    SdlRendererBase& operator=(const SdlRendererBase&) = delete;

    TextureId CreateTexture(const PixelImage& image) override;
    void UpdateTexture(TextureId texture, const PixelImage& image) override;
    void DestroyTexture(TextureId texture) override;
    void BeginFrame(Color clear) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void BeginPartialFrame() override;
    void ClearArea(const PixelRect& area, Color clear) override;
    bool AreaChangesPixels(TextureId texture, std::span<const Vertex> vertices,
                           std::span<const int> indices) const override;
    void SetClip(const std::optional<PixelRect>& clip) override;

protected:
    SdlRendererBase() = default;
    // Takes ownership of the renderer.
    void Attach(SDL_Renderer* renderer);
    // Destroys the textures and the renderer; derived destructors call it before their target goes.
    void Detach();
    SDL_Renderer* Sdl() const { return _renderer; }
    // Puts the drawing back to the whole target; derived EndFrames call it first.
    void EndArea();

private:
    SDL_Texture* Find(TextureId texture) const;
    // Hands SDL the area of the partial frame cut by the clip.
    void ApplyClip();
    // Calls `rect` with each pair of triangles drawn as a rectangle copy, `triangle` with the others.
    template <typename RectFn, typename TriangleFn>
    void ForEachShape(SDL_Texture* sdl, std::span<const Vertex> vertices, std::span<const int> indices,
                      RectFn&& rect, TriangleFn&& triangle) const;

    SDL_Renderer* _renderer = nullptr;
    TextureId _next = 1;
    std::unordered_map<TextureId, SDL_Texture*> _textures;
    std::optional<PixelRect> _area, _clip;
    bool _clippedOut = false;  // area and clip share no pixel: draws are dropped
};

}  // namespace platform::render
