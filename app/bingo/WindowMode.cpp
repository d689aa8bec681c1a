#include "app/bingo/WindowMode.h"

#include <SDL.h>

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <thread>

#include "app/bingo/SdlEventPump.h"
#include "app/common/BatchSummary.h"
#include "app/common/DataFolder.h"
#include "app/common/MatchSession.h"
#include "app/common/Screenshot.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/Screen.h"

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;

const char* const NO_WINDOW_HINT =
    "bingo: cannot open a window: %s\n"
    "  (no display? DISPLAY=%s WAYLAND_DISPLAY=%s)\n"
    "  Play headless with bingo-sim, or save a picture with bingo --screenshot FILE --at SECONDS.\n";

const char* EnvOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

// SDL falls back to a driver without a screen when no display is reachable; a window there would
// play a match nobody sees. Tests ask for such a driver on purpose with SDL_VIDEODRIVER.
bool DrawsNowhere(std::string& driver) {
    const char* current = SDL_GetCurrentVideoDriver();
    driver = current ? current : "(none)";
    const bool headless = driver == "offscreen" || driver == "dummy";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return headless && !(asked && driver == asked);
}

app::SessionSetup Setup(const WindowOptions& o) {
    app::SessionSetup s;
    s.seed = o.match.seed;
    s.params = o.match.params;
    s.bot = o.bot.bot;
    s.botSeed = o.bot.botSeed.value_or(app::DefaultBotSeed(o.match.seed));
    s.tutorialDone = false;  // a person plays: the stored first-play flag decides
    return s;
}

int Screenshot(const WindowOptions& o, const std::filesystem::path& folder) {
    app::HeadlessMatchSetup setup;
    setup.session = Setup(o);
    setup.session.tutorialDone = true;  // a picture of the game, not of the tutorial
    setup.dataFolder = folder;
    const auto shot = app::SaveMatchScreenshot(setup, o.screenshot.at, o.screenshot.file);
    if (!shot.ok) {
        std::fprintf(stderr, "bingo: no screenshot: %s\n", shot.error.c_str());
        return 1;
    }
    std::printf("bingo: saved %s at t = %.3f s (seed %llu)\n", o.screenshot.file.c_str(), shot.sincePlay,
                static_cast<unsigned long long>(o.match.seed));
    return 0;
}

// Runs frames until the match hands control back or the window closes; true when it ended.
bool RunFrames(platform::MainLoop& loop, app::MatchSession& session, app::SdlEventPump& pump) {
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    while (true) {
        const auto changes = pump.Pump();
        if (changes.quit) return false;
        if (changes.resized) platform::Screen::SetSize(changes.width, changes.height);
        if (changes.focusLost) loop.SetApplicationPaused(true);
        if (changes.focusGained) loop.SetApplicationPaused(false);
        loop.Tick();
        session.AfterFrame();
        if (session.IsOver()) return true;
        // Vsync usually paces the frames; without it (software drawing) hold about 60 a second.
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
        const auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    }
}

int Play(const WindowOptions& o, const std::filesystem::path& folder) {
    app::PrepareMatchThread(folder);
    std::unique_ptr<platform::render::WindowRenderer> window;
    try {
        window = std::make_unique<platform::render::WindowRenderer>("Bingo", o.width, o.height);
    } catch (const std::exception& e) {
        std::fprintf(stderr, NO_WINDOW_HINT, e.what(), EnvOr("DISPLAY", "(unset)"), EnvOr("WAYLAND_DISPLAY", "(unset)"));
        return 3;
    }
    if (std::string driver; DrawsNowhere(driver)) {
        window.reset();
        const std::string why = "SDL found no display and fell back to its \"" + driver + "\" driver";
        std::fprintf(stderr, NO_WINDOW_HINT, why.c_str(), EnvOr("DISPLAY", "(unset)"), EnvOr("WAYLAND_DISPLAY", "(unset)"));
        return 3;
    }
    int w = o.width, h = o.height;
    SDL_GetWindowSize(window->Window(), &w, &h);
    platform::Screen::SetSize(w, h);
    platform::render::FontLibrary fonts;
    platform::render::SpriteRegistry registry(&fonts);
    platform::Subscription metrics = platform::render::InstallSpriteMetrics(registry);
    platform::render::UiRenderer ui(*window, registry, &fonts);

    std::ofstream eventFile;
    std::optional<app::EventLogWriter> writer;
    app::SessionSetup setup = Setup(o);
    if (!o.events.empty()) {
        eventFile.open(o.events, std::ios::out | std::ios::trunc);
        if (!eventFile) {
            std::fprintf(stderr, "bingo: cannot write the event log %s\n", o.events.c_str());
            return 2;
        }
        writer.emplace(eventFile);
        setup.events = &*writer;
    }

    platform::SystemClock clock;
    platform::MainLoop loop(clock);
    bool ended = false;
    app::MatchOutcome outcome;
    {
        app::MatchSession session(loop, setup);
        platform::Subscription drawing = ui.DrawEachFrame(loop, platform::Color::black());
        app::SdlEventPump pump(session.Queue(), w, h);
        std::printf("bingo: match seed %llu\n", static_cast<unsigned long long>(o.match.seed));
        std::fflush(stdout);
        session.Start();
        ended = RunFrames(loop, session, pump);
        outcome = session.Outcome();
    }
    if (ended) std::printf("%s\n", app::OutcomeJson(outcome, o.bot.bot.empty() ? "you" : o.bot.bot).c_str());
    if (writer) writer->Flush();
    return !ended || outcome.ok ? 0 : 1;
}

}  // namespace

void AddWindowOptions(CLI::App& cli, WindowOptions& o) {
    cli.add_flag("--match", o.openMatch, "Open straight on a match (the only start until the title screen exists)");
    app::AddMatchOptions(cli, o.match);
    app::AddDataOptions(cli, o.data);
    app::AddBotOptions(cli, o.bot, "");
    cli.get_option("--bot")->description("Let a bot play in the window: idle, perfect, human or monkey (default: you)");
    app::AddEventLogOption(cli, o.events);
    app::AddScreenshotOptions(cli, o.screenshot);
    cli.add_option("--width", o.width, "Window width in points")->check(CLI::Range(180, 4096))->capture_default_str();
    cli.add_option("--height", o.height, "Window height in points")->check(CLI::Range(320, 4096))->capture_default_str();
}

int RunWindow(WindowOptions o) {
    if (!o.seedGiven && o.screenshot.file.empty()) {
        // A person gets a new deal each time; the seed is printed so that it can be replayed.
        std::random_device device;
        o.match.seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    }
    const auto choice = app::ChooseDataFolder(o.data.dataDir);
    std::string error = choice.error;
    if (!error.empty() || !app::PrepareDataFolder(choice.folder, error)) {
        std::fprintf(stderr, "bingo: %s\n", error.c_str());
        return 2;
    }
    if (!o.screenshot.file.empty()) return Screenshot(o, choice.folder);
    return Play(o, choice.folder);
}
