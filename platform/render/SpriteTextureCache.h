#pragma once
// Textures of sprites for one renderer, made once per path and pixel size (PNGs once per path).
// When the pixels held pass the budget, the least recently drawn go, never one drawn this frame.
// Sprites with words go when the thread's language changes, to be painted in the new one.
#include <list>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteRegistry.h"

namespace platform::render {

struct SpriteTexture {
    TextureId texture = NO_TEXTURE;
    int width = 0;
    int height = 0;
};

class SpriteTextureCache {
public:
    SpriteTextureCache(SpriteRegistry& registry, Renderer& renderer, long pixelBudget = 24L * 1024 * 1024);
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    // Marks the start of a frame for the eviction rule; drops the words of a language left.
    void BeginFrame();
    // `unit` is pixels per canvas unit, for recipes whose corners keep their size when stretched.
    SpriteTexture Get(const std::string& path, int width, int height, float unit);

    long PixelsHeld() const { return _pixels; }
    int Count() const { return static_cast<int>(_entries.size()); }
    long Painted() const { return _painted; }
    long PaintedPixels() const { return _paintedPixels; }
    SpriteRegistry& Registry() { return _registry; }

private:
    using Key = std::tuple<std::string, int, int, int>;
    struct Entry {
        SpriteTexture sprite;
        long lastFrame = 0;
        std::list<Key>::iterator order;
        bool words = false;
    };
    void Evict();
    void Drop(std::map<Key, Entry>::iterator it);

    SpriteRegistry& _registry;
    Renderer& _renderer;
    long _budget;
    long _pixels = 0;
    long _frame = 0;
    long _painted = 0;
    long _paintedPixels = 0;
    std::map<Key, Entry> _entries;
    std::list<Key> _recent;  // most recent first
    std::string _language;   // of the sprites with words held
};

// A node's scale snapped to steps of 2^(1/24) (about 3 %), 1 kept exact, so that a sprite or a
// label tweened through many scales makes a bounded number of textures and glyph sizes.
float SnapScale(float scale);

}  // namespace platform::render
