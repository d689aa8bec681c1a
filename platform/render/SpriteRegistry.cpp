/*
 * Decides for each sprite path whether a PNG, a recipe or the checker supplies its pixels, and
 * produces them. NaturalSize and Paint both go through SourceOf first, so they agree on the source
 * and share its single warning. Recipes are filled in by the constructor and Register, while PNG
 * lookups, found or not, are kept by path, so a file added after its first lookup is not noticed.
 */
#include "platform/render/SpriteRegistry.h"

#include <cmath>

#include "platform/assets/AssetFolder.h"
#include "platform/core/PlatformLog.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRecipes.h"

namespace platform::render {
namespace {

// With the 12.5 unit cells of PaintPlaceholder this makes a checker of 8 by 8 cells.
constexpr Vector2 PLACEHOLDER_SIZE{100, 100};

}  // namespace

void PaintPlaceholder(SpritePainter& painter, const SpritePaintContext& context) {
    // The lower limit of 2 pixels keeps a tiny or zero unit from dividing by zero below or filling
    // a huge number of cells.
    const float cell = std::max(2.0f, 12.5f * context.unit);
    const int columns = static_cast<int>(std::ceil(static_cast<float>(painter.Width()) / cell));
    const int rows = static_cast<int>(std::ceil(static_cast<float>(painter.Height()) / cell));
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Color c = (x + y) % 2 == 0 ? Color{1, 0, 1, 1} : Color{0, 0, 0, 1};
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // Cells meet on whole pixels so the checker has no seams.
            const float x0 = std::round(fx * cell), y0 = std::round(fy * cell);
            // The right edge uses the same expression as the next cell's left edge. With cells of
            // 12.5 the edges round to 0, 13, 25, so widths alternate between 13 and 12.
            const float x1 = std::round((fx + 1) * cell), y1 = std::round((fy + 1) * cell);
            painter.Fill(shapes::RoundedRect({x0, y0, x1 - x0, y1 - y0}, 0), c, 0.001f);
        }
    }
}

SpriteRegistry::SpriteRegistry(FontLibrary* fonts, std::filesystem::path assetRoot)
    : _fonts(fonts), _assetRoot(std::move(assetRoot)) {
    RegisterGameSprites(*this);
}

std::filesystem::path SpriteRegistry::FindAssetRoot() {
    return AssetFolder::Root();
}

void SpriteRegistry::Register(const std::string& path, SpriteRecipe recipe) {
    // A path registered again replaces the earlier recipe, but textures already made from the old
    // one stay in a SpriteTextureCache.
    _recipes[path] = std::move(recipe);
}

// The returned pointer goes into a map node; nodes do not move and nothing erases them, so it
// stays valid as long as the registry.
const PixelImage* SpriteRegistry::Png(const std::string& path) {
    auto it = _pngs.find(path);
    if (it == _pngs.end()) {
        std::optional<PixelImage> image;
        if (!_assetRoot.empty()) {
            const auto file = _assetRoot / "sprites" / (path + ".png");
            std::error_code ec;
            // The error_code overload returns false instead of throwing when the file system
            // reports an error.
            if (std::filesystem::is_regular_file(file, ec)) image = LoadPng(file);
        }
        it = _pngs.emplace(path, std::move(image)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void SpriteRegistry::WarnOnce(const std::string& path) {
    if (_warned.insert(path).second) {
        PlatformLog::Warning(std::string("[") + LOG_CATEGORY + "] Unknown sprite \"" + path +
                             "\": drawn as a placeholder");
    }
}

SpriteSource SpriteRegistry::SourceOf(const std::string& path) {
    if (Png(path) != nullptr) return SpriteSource::Png;
    if (_recipes.contains(path)) return SpriteSource::Recipe;
    WarnOnce(path);
    return SpriteSource::Placeholder;
}

Vector2 SpriteRegistry::NaturalSize(const std::string& path) {
    switch (SourceOf(path)) {
        case SpriteSource::Png: {
            const PixelImage* png = Png(path);
            return {static_cast<float>(png->Width()), static_cast<float>(png->Height())};
        }
        case SpriteSource::Recipe:
            return _recipes.at(path).naturalSize;
        case SpriteSource::Placeholder:
            break;
    }
    return PLACEHOLDER_SIZE;
}

PixelImage SpriteRegistry::Paint(const std::string& path, int width, int height, float unit) {
    const SpriteSource source = SourceOf(path);
    // The requested size and unit are ignored for a PNG, so callers must take the size from the
    // image returned.
    if (source == SpriteSource::Png) return *Png(path);
    SpritePainter painter(std::max(1, width), std::max(1, height));
    // The size comes from the painter, not the arguments, so recipes see the size after its clamp
    // to at least 1 pixel.
    const SpritePaintContext context{painter.Width(), painter.Height(), unit, _fonts};
    if (source == SpriteSource::Recipe) {
        _recipes.at(path).paint(painter, context);
    } else {
        PaintPlaceholder(painter, context);
    }
    return painter.ToImage();
}

// Looks at the recipe alone, so it stays true when a PNG overrides that recipe;
// SpriteTextureCache::Get checks for the PNG itself.
bool SpriteRegistry::HasWords(const std::string& path) const {
    const auto it = _recipes.find(path);
    return it != _recipes.end() && it->second.words;
}

std::vector<std::string> SpriteRegistry::RecipePaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, recipe] : _recipes) paths.push_back(path);
    return paths;
}

}  // namespace platform::render
