#pragma once
// A picture of a match at a given moment, drawn with the software renderer so that the same
// match, bot and moment always give the same pixels. Needs no display.
#include <filesystem>
#include <string>

#include "app/common/HeadlessMatch.h"

namespace app {

struct ScreenshotResult {
    bool ok = false;
    std::string error;
    double sincePlay = 0;  // the moment drawn, game seconds since the first Play
};

// Plays the match headless up to `at` game seconds since its first Play (negative: before it)
// and saves that frame as PNG at the reference size 1080 x 1920.
ScreenshotResult SaveMatchScreenshot(const HeadlessMatchSetup& setup, double at,
                                     const std::filesystem::path& file);

}  // namespace app
