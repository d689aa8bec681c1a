/*
 * Keeps painted sprites as renderer textures between frames and evicts old ones by pixel count.
 * Call BeginFrame before a frame's Get calls, since eviction spares entries stamped with the
 * current frame number. _entries and _recent hold the same keys, and _pixels is the sum of the
 * entries' sizes, so the three must change together.
 */
#include "platform/render/SpriteTextureCache.h"

#include <algorithm>
#include <cmath>

#include "platform/localization/Localization.h"

namespace platform::render {

float SnapScale(float scale) {
    if (scale <= 0) return 0;
    if (std::abs(scale - 1.0f) < 0.002f) return 1;
    // Rounds in the logarithm so steps are equal ratios: 1.5 has log2 0.585, times 24 is 14.04,
    // rounded to 14, giving about 1.498.
    return std::exp2(std::round(std::log2(scale) * 24.0f) / 24.0f);
}

SpriteTextureCache::SpriteTextureCache(SpriteRegistry& registry, Renderer& renderer, long pixelBudget)
    : _registry(registry), _renderer(renderer), _budget(pixelBudget) {}

SpriteTextureCache::~SpriteTextureCache() {
    for (auto& [key, entry] : _entries) _renderer.DestroyTexture(entry.sprite.texture);
}

void SpriteTextureCache::BeginFrame() {
    ++_frame;
    std::string language = Localization::CurrentLanguage();
    if (language == _language) return;
    _language = std::move(language);
    for (auto it = _entries.begin(); it != _entries.end();) {
        auto next = std::next(it);
        if (it->second.words) Drop(it);
        it = next;
    }
}

void SpriteTextureCache::Drop(std::map<Key, Entry>::iterator it) {
    _pixels -= static_cast<long>(it->second.sprite.width) * it->second.sprite.height;
    _renderer.DestroyTexture(it->second.sprite.texture);
    _recent.erase(it->second.order);
    // Erased last, because the lines above still read through the iterator.
    _entries.erase(it);
}

SpriteTexture SpriteTextureCache::Get(const std::string& path, int width, int height, float unit) {
    const bool png = _registry.SourceOf(path) == SpriteSource::Png;
    // The unit matters to stretched recipes only through its rounding to a hundredth.
    const Key key =
        png ? Key{path, 0, 0, 0} : Key{path, width, height, static_cast<int>(std::lround(unit * 100))};
    if (auto it = _entries.find(key); it != _entries.end()) {
        it->second.lastFrame = _frame;
        // Splice moves the node without invalidating the iterator stored in the entry.
        _recent.splice(_recent.begin(), _recent, it->second.order);
        return it->second.sprite;
    }
    const PixelImage image = _registry.Paint(path, width, height, unit);
    ++_painted;
    _paintedPixels += static_cast<long>(image.Width()) * image.Height();
    SpriteTexture sprite{_renderer.CreateTexture(image), image.Width(), image.Height()};
    _recent.push_front(key);
    _entries.emplace(key, Entry{sprite, _frame, _recent.begin(), !png && _registry.HasWords(path)});
    _pixels += static_cast<long>(sprite.width) * sprite.height;
    Evict();
    return sprite;
}

void SpriteTextureCache::Evict() {
    while (_pixels > _budget && !_recent.empty()) {
        auto it = _entries.find(_recent.back());
        if (it->second.lastFrame == _frame) return;  // everything older is in use this frame
        Drop(it);
    }
}

}  // namespace platform::render
