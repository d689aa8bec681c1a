// Paints the application's icon (a glossy "B" ball of the game's own sprites) as a square PNG,
// for the freedesktop icon theme. Run by the build; the PNG is installed, never committed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRegistry.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bingo-icon FILE.png SIZE\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "bingo-icon: SIZE is 16 to 1024 pixels\n");
        return 2;
    }
    constexpr const char* SPRITE = "Ui/BingoNumbersCard/header_B";
    platform::render::FontLibrary fonts;
    // The drawn sprite alone, whatever PNGs an asset folder may hold.
    platform::render::SpriteRegistry registry(&fonts, {});
    const float unit = static_cast<float>(size) / registry.NaturalSize(SPRITE).x;
    const platform::render::PixelImage icon = registry.Paint(SPRITE, size, size, unit);
    if (!platform::render::SavePng(icon, argv[1])) {
        std::fprintf(stderr, "bingo-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
