#include "app/bingo-sim/ScreenshotMode.h"

#include <cstdio>

#include "platform/render/RenderShowcase.h"
#include "vorbel.navigation.runtime/Showcase/NavigationShowcase.h"

int RunScreenshotMode(const std::string& file) {
    if (!platform::render::RenderShowcasePng(file)) return 1;
    std::printf("wrote %s\n", file.c_str());
    return 0;
}

int RunNavigationShowcaseMode(const std::string& folder) {
    const auto result = VorbelGames::Navigation::Showcase::RenderNavigationShowcase(folder);
    for (const auto& file : result.files) std::printf("wrote %s\n", file.c_str());
    if (result.ok) return 0;
    std::fprintf(stderr, "navigation showcase: %s\n", result.error.c_str());
    return 1;
}
