#pragma once
// A picture of a screen of the road (title, lobby, a match in play, the pause popup, the result
// panel), drawn with the software renderer at 1080 x 1920 while a bot drives there headless.
// Needs no display; the same setup gives the same pixels.
#include <filesystem>
#include <optional>
#include <string>

#include "app/common/HeadlessRoad.h"

namespace app {

// "title", "lobby", "match", "pause", "result", "more-games"; none for another name.
std::optional<eRoadStop> ParseRoadStop(const std::string& name);

struct RoadScreenshotResult {
    bool ok = false;
    std::string error;
    long frame = 0;  // the frame drawn
};

RoadScreenshotResult SaveRoadScreenshot(const HeadlessRoadSetup& setup, const std::filesystem::path& file);

}  // namespace app
