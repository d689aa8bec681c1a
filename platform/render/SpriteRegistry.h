#pragma once
// Sprites by resource path ("Ui/BingoBalls/BBall"). A PNG under <assets>/sprites/<path>.png wins;
// otherwise a registered recipe paints the sprite procedurally at the size it is drawn; an
// unknown path paints a magenta and black checker and logs one warning per path.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PixelImage.h"
#include "platform/render/SpritePainter.h"

namespace platform::render {

class FontLibrary;

struct SpritePaintContext {
    int width = 0;  // pixels of the image being painted
    int height = 0;
    float unit = 1;                // pixels per unit of the sprite's natural size
    FontLibrary* fonts = nullptr;  // for sprites with lettering; may be null
};

struct SpriteRecipe {
    Vector2 naturalSize;  // units of the 1080 x 1920 reference canvas
    std::function<void(SpritePainter&, const SpritePaintContext&)> paint;
    // Paints words of the current language (art::Words): painted again when the language changes.
    bool words = false;
};

enum class SpriteSource { Png, Recipe, Placeholder };

class SpriteRegistry {
public:
    // `fonts` may be null (lettering is then left out). The game's recipes are registered.
    explicit SpriteRegistry(FontLibrary* fonts, std::filesystem::path assetRoot = FindAssetRoot());

    // The asset folder of platform::AssetFolder (PNGs under its "sprites"); empty when none exists.
    static std::filesystem::path FindAssetRoot();

    void Register(const std::string& path, SpriteRecipe recipe);

    // Where `path` comes from; the first lookup of an unknown path logs its warning.
    SpriteSource SourceOf(const std::string& path);
    // The size "at native size" means; PNGs their pixel size.
    Vector2 NaturalSize(const std::string& path);
    // A procedural sprite (or placeholder) painted at the given pixel size, or the PNG as it is.
    PixelImage Paint(const std::string& path, int width, int height, float unit);
    // Whether the recipe of `path` paints words of the current language.
    bool HasWords(const std::string& path) const;

    std::vector<std::string> RecipePaths() const;
    const std::filesystem::path& AssetRoot() const { return _assetRoot; }
    FontLibrary* Fonts() const { return _fonts; }

    static constexpr const char* LOG_CATEGORY = "SpriteRegistry";

private:
    const PixelImage* Png(const std::string& path);
    void WarnOnce(const std::string& path);

    FontLibrary* _fonts;
    std::filesystem::path _assetRoot;
    std::map<std::string, SpriteRecipe> _recipes;
    std::map<std::string, std::optional<PixelImage>> _pngs;  // nullopt: looked for, none there
    std::set<std::string> _warned;
};

// A magenta and black checker: what an unknown sprite looks like.
void PaintPlaceholder(SpritePainter& painter, const SpritePaintContext& context);

}  // namespace platform::render
