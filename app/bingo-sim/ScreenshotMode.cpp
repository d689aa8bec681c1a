#include "app/bingo-sim/ScreenshotMode.h"

#include <cstdio>

#include "platform/render/RenderShowcase.h"

int RunScreenshotMode(const std::string& file) {
    if (!platform::render::RenderShowcasePng(file)) return 1;
    std::printf("wrote %s\n", file.c_str());
    return 0;
}
