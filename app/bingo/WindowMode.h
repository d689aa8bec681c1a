#pragma once
// The window front end: a match in an SDL window on the real clock, played with the mouse (or by a
// bot, to watch), until control goes back to the platform or the window is closed.
#include <optional>
#include <string>

#include "app/common/AppOptions.h"

namespace CLI {
class App;
}

struct WindowOptions {
    bool openMatch = false;  // straight on a match instead of the road from the title
    app::MatchOptions match;
    bool seedGiven = false;  // set after parsing: --seed was on the command line
    app::DataOptions data;
    app::BotOptions bot;
    app::ScreenshotOptions screenshot;
    std::string events;
    app::ServerOptions server;
    app::RoadOptions road;
    int width = 0;  // 0: from the display's usable area, at 9:16 (or from the other side)
    int height = 0;
};

void AddWindowOptions(CLI::App& app, WindowOptions& options);
// The process exit codes: 0 played, 1 the match failed, 2 the options cannot work, 3 no window
// could be opened.
int RunWindow(WindowOptions options);
