#pragma once
// A scripted demo of the tree navigator, the tab view and the toast on a headless loop: two
// branches with popups, a switch between them, one resumed, the other discarded, then a tab view
// of three sheets with a toast. Each step is drawn with the software renderer (1080 x 1920).
#include <filesystem>
#include <string>
#include <vector>

namespace VorbelGames::Navigation::Showcase {

struct ShowcaseResult {
    bool ok = false;
    std::string error;
    std::vector<std::filesystem::path> files;  // in the order of the steps
};

// Writes one PNG per step into `folder` (made when missing).
ShowcaseResult RenderNavigationShowcase(const std::filesystem::path& folder);

}  // namespace VorbelGames::Navigation::Showcase
