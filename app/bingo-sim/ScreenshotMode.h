#pragma once
// `bingo-sim --screenshot FILE`: renders the renderer's showcase scene to a 1080 x 1920 PNG with
// the software renderer, identical on every run.
#include <string>

// The process exit code: 0 when the file was written.
int RunScreenshotMode(const std::string& file);

// `bingo-sim --showcase-navigation FOLDER`: the navigation library's demo, one PNG per step.
int RunNavigationShowcaseMode(const std::string& folder);
