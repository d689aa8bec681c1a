#pragma once
// `bingo-sim --showcase FILE [--showcase-scene NAME]`: renders a fixed scene to a 1080 x 1920 PNG
// with the software renderer, identical on every run. The scenes: the renderer's test scene, and
// the service SDK's panels that the application carries without opening.
#include <string>
#include <vector>

// The scene names --showcase-scene accepts, the renderer's own first.
const std::vector<std::string>& ShowcaseSceneNames();

// The process exit code: 0 when the file was written, 1 when it could not be, 2 for an unknown scene.
int RunScreenshotMode(const std::string& file, const std::string& scene = "renderer");

// `bingo-sim --showcase-navigation FOLDER`: the navigation library's demo, one PNG per step.
int RunNavigationShowcaseMode(const std::string& folder);
