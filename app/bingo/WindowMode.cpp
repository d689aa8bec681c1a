/*
 * Turns the parsed window options into a run and an exit code. RunWindow settles the seed and the
 * data folder, then takes one of four paths: a picture of the road, a picture of a match, the road
 * played from the title, or a single match. The two played paths open a window, fit the game's
 * area to it, build the renderer and then repeat one frame: drain SDL events, apply size and focus
 * changes, tick the main loop, let the session follow up, wait for the next deadline. Their
 * sessions live in an inner block, and the outcomes are taken out before it closes.
 */
#include "app/bingo/WindowMode.h"

#include <SDL.h>

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <thread>

#include "app/bingo/Letterbox.h"
#include "app/bingo/SdlEventPump.h"
#include "app/common/BatchSummary.h"
#include "app/common/CommandLine.h"
#include "app/common/DataFolder.h"
#include "app/common/MatchSession.h"
#include "app/common/RoadScreenshot.h"
#include "app/common/RoadSession.h"
#include "app/common/Screenshot.h"
#include "game/shell/app/ShellApplication.h"
#include "game/shell/core/AppHelper.h"
#include "game/shell/lobby/LobbyTournaments.h"
#include "platform/assets/AssetFolder.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/ThreadServices.h"
#include "platform/haptics/HapticsDevice.h"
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

// A variable that is set but empty counts as unset, so DISPLAY="" is shown as the fallback text in
// the hint.
const char* EnvOr(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

// SDL falls back to a driver without a screen when no display is reachable; a window there would
// play a match nobody sees. Tests ask for such a driver on purpose with SDL_VIDEODRIVER.
bool DrawsNowhere(std::string& driver) {
    // SDL returns null while no video driver is running, and a std::string must not be built from
    // null.
    const char* current = SDL_GetCurrentVideoDriver();
    driver = current ? current : "(none)";
    const bool headless = driver == "offscreen" || driver == "dummy";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // With the driver "dummy" this is false when SDL_VIDEODRIVER is "dummy" and true when the
    // variable is unset or names another driver.
    return headless && !(asked && driver == asked);
}

// Shared by the played match and the match picture; the picture overrides tutorialDone afterwards.
// Without --bot-seed the bot's seed follows from the match seed, so repeating --seed repeats both.
app::SessionSetup Setup(const WindowOptions& o) {
    app::SessionSetup s;
    s.seed = o.match.seed;
    s.params = o.match.params;
    s.bot = o.bot.bot;
    s.botSeed = o.bot.botSeed.value_or(app::DefaultBotSeed(o.match.seed));
    s.tutorialDone = false;      // a person plays: the stored first-play flag decides
    s.overAtSubmission = false;  // the result panel stays until its button or its countdown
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

// Where a window goes when the display cannot say: 540 x 960 at the top left.
constexpr app::WindowBox UNKNOWN_DISPLAY{0, 0, 600, 1067};

// Returns null after printing the hint when no usable window can be had; callers turn that into
// exit code 3. SDL counts the starts of a subsystem, so the start made here needs exactly one
// SDL_QuitSubSystem on each way out, the exception included.
std::unique_ptr<platform::render::WindowRenderer> OpenWindow(const WindowOptions& o) {
    // Video stays up from the display query to the window's own start.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, NO_WINDOW_HINT, SDL_GetError(), EnvOr("DISPLAY", "(unset)"),
                     EnvOr("WAYLAND_DISPLAY", "(unset)"));
        return nullptr;
    }
    app::WindowBox usable = UNKNOWN_DISPLAY;
    // A failed query or an empty area leaves UNKNOWN_DISPLAY in place, so the size calculation
    // below gets a positive width and height either way.
    if (SDL_Rect area{}; SDL_GetDisplayUsableBounds(0, &area) == 0 && area.w > 0 && area.h > 0)
        usable = {area.x, area.y, area.w, area.h};
    const app::WindowBox box = app::DefaultWindowBox(usable, o.width, o.height);
    std::unique_ptr<platform::render::WindowRenderer> window;
    try {
        window = std::make_unique<platform::render::WindowRenderer>("Bingo", box.width, box.height);
    } catch (const std::exception& e) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        std::fprintf(stderr, NO_WINDOW_HINT, e.what(), EnvOr("DISPLAY", "(unset)"),
                     EnvOr("WAYLAND_DISPLAY", "(unset)"));
        return nullptr;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Asked only once the window exists, because the window's own start of video decides which
    // driver is current after the release above.
    if (std::string driver; DrawsNowhere(driver)) {
        window.reset();
        const std::string why = "SDL found no display and fell back to its \"" + driver + "\" driver";
        std::fprintf(stderr, NO_WINDOW_HINT, why.c_str(), EnvOr("DISPLAY", "(unset)"),
                     EnvOr("WAYLAND_DISPLAY", "(unset)"));
        return nullptr;
    }
    // Centred in the usable area, so that no panel covers the top bar or the buttons.
    SDL_SetWindowPosition(window->Window(), box.x, box.y);
    // 90 x 160 keeps the 9:16 shape, so the smallest window is filled by the game without bars.
    SDL_SetWindowMinimumSize(window->Window(), 90, 160);
    return window;
}

// The game's screen is the window's 9:16 letterbox: its size in points is the screen's, its place
// in output pixels is where the renderer draws.
void FitGame(platform::render::WindowRenderer& window, const app::WindowBox& game) {
    // Two units meet here: the window's size is in points, the renderer's output in pixels. On a
    // high-density display a 540 x 960 window may have a 1080 x 1920 output, so the box must be
    // scaled for drawing, while the screen size stays in points to match the pointer positions.
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window.Window(), &w, &h);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window.Window()), &pw, &ph);
    const app::WindowBox pixels = app::ScaleBox(game, w, h, pw, ph);
    window.SetContentArea(pixels.x, pixels.y, pixels.width, pixels.height);
    platform::Screen::SetSize(game.width, game.height);
}

// Gives the first fit, before an event pump exists; later fits use the box that the pump reports
// with a resize.
app::WindowBox WindowGame(platform::render::WindowRenderer& window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window.Window(), &w, &h);
    return app::FitLetterbox(w, h);
}

// Runs frames until the match hands control back or the window closes; true when it ended.
bool RunFrames(platform::MainLoop& loop, app::MatchSession& session, app::SdlEventPump& pump,
               platform::render::WindowRenderer& window, platform::render::UiRenderer& ui) {
    using Clock = std::chrono::steady_clock;
    // The deadline moves on by one frame length from the previous deadline, not from the time of
    // waking, so small sleep errors do not add up.
    auto next = Clock::now();
    while (true) {
        // Events come before the tick, so input and a new size count in the same frame. A close
        // returns before another tick. While paused the loop goes on ticking and pumping, which is
        // how the regained focus is noticed.
        const auto changes = pump.Pump();
        if (changes.quit) return false;
        if (changes.resized) FitGame(window, changes.game);
        if (changes.exposed || changes.resized) ui.Invalidate();
        if (changes.focusLost) loop.SetApplicationPaused(true);
        if (changes.focusGained) loop.SetApplicationPaused(false);
        loop.Tick();
        session.AfterFrame();
        if (session.IsOver()) return true;
        // Vsync usually paces the frames; without it (software drawing) hold about 60 a second.
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME_SECONDS));
        // A late frame restarts the schedule instead of being made up for. If a frame was due at
        // 17 ms but ends at 50 ms, the next deadline is about 67 ms; keeping 17 ms as the base
        // would run a burst of frames without waiting.
        const auto now = Clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;
    }
}

app::RoadSetup RoadSetupOf(const WindowOptions& o, const std::filesystem::path& folder) {
    app::RoadSetup r;
    r.dataFolder = folder;
    // Set only when given, so that without --server the setup keeps its own default.
    if (!o.server.url.empty()) r.serverUrl = o.server.url;
    r.seed = o.match.seed;
    r.bot = o.bot.bot;
    r.botSeed = o.bot.botSeed.value_or(app::DefaultBotSeed(o.match.seed));
    r.matches = o.road.matches;
    r.tournament = o.road.tournament;
    return r;
}

int RoadScreenshot(const WindowOptions& o, const std::filesystem::path& folder) {
    app::HeadlessRoadSetup setup;
    setup.road = RoadSetupOf(o, folder);
    setup.road.dataFolder.reset();  // a fresh player: the same pixels every time
    // Nobody is at the controls for a picture, so a bot has to walk the road to the wanted screen.
    if (setup.road.bot.empty()) setup.road.bot = "perfect";
    // Dereferenced without a test: --screen accepts only the names listed in AddRoadOptions, and
    // RunWindow comes here only when one was given. A name added to that list must also be known
    // to ParseRoadStop.
    setup.road.stop = *app::ParseRoadStop(o.road.screen);
    setup.road.stopAt = o.screenshot.at;
    setup.road.scroll = o.road.scroll;
    const auto shot = app::SaveRoadScreenshot(setup, o.screenshot.file);
    if (!shot.ok) {
        std::fprintf(stderr, "bingo: no screenshot: %s\n", shot.error.c_str());
        return 1;
    }
    std::printf("bingo: saved %s (%s, frame %ld)\n", o.screenshot.file.c_str(), o.road.screen.c_str(),
                shot.frame);
    return 0;
}

// The road from the title in the window: a person plays (or a bot, whose road ends the run) until
// the exit popup quits, the window closes or the bot is back at the title.
int PlayRoad(const WindowOptions& o, const std::filesystem::path& folder) {
    // Refused before a window and a sound device open (the shell reads the same file again).
    if (o.road.tournament >= LobbyTournaments::LoadFolder(platform::AssetFolder::Root()).tournaments.size()) {
        // The index counts from 0: with two tournaments in the folder, 0 and 1 pass and 2 is
        // refused.
        std::fprintf(stderr, "bingo: --tournament: the lobby has no tournament %zu (see --help)\n",
                     o.road.tournament);
        return 2;
    }
    platform::ThreadServices::ResetAll();
    auto window = OpenWindow(o);
    if (!window) return 3;
    // The same size goes to the event pump below, so its starting letterbox agrees with the one
    // fitted here and pointer positions match the picture from the first event.
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Window(), &w, &h);
    FitGame(*window, WindowGame(*window));
    // The order of these locals matters: the registry is given the fonts, and the renderer the
    // window, registry and fonts. Destruction runs in reverse, so each user goes before what it
    // uses.
    platform::render::FontLibrary fonts;
    platform::render::SpriteRegistry registry(&fonts);
    platform::Subscription metrics = platform::render::InstallSpriteMetrics(registry);
    platform::render::UiRenderer ui(*window, registry, &fonts);

    app::RoadSetup setup = RoadSetupOf(o, folder);
    setup.analytics = true;  // to analytics.jsonl in the data folder
    // Audio and haptics are passed as functions, so no device is opened by these assignments.
    // RoadSetupOf leaves them out, and so the picture path does not ask for them.
    setup.audio = [] { return platform::OpenAudioBackend(); };
    setup.haptics = [] { return platform::OpenHapticsBackend(); };
    platform::SystemClock clock;
    platform::MainLoop loop(clock);
    // Declared outside the block because they are read after the session has been destroyed.
    std::vector<app::MatchOutcome> outcomes;
    bool roadEnded = false;
    {
        app::RoadSession session(loop, setup);
        // The first check read the folder by itself; this one asks the lobby that will really be
        // played.
        if (o.road.tournament >= session.App().LobbyScreen().Tournaments().size()) {
            std::fprintf(stderr, "bingo: --tournament: the lobby has no tournament %zu\n", o.road.tournament);
            return 2;
        }
        platform::Subscription drawing = ui.DrawEachFrame(loop, platform::Color::black());
        app::SdlEventPump pump(session.Queue(), w, h);
        std::printf("bingo: first lobby match seed %llu\n", static_cast<unsigned long long>(o.match.seed));
        std::fflush(stdout);
        session.Start();
        using Clock = std::chrono::steady_clock;
        auto next = Clock::now();
        while (!loop.QuitRequested()) {
            const auto changes = pump.Pump();
            if (changes.quit) break;
            if (changes.resized) FitGame(*window, changes.game);
            if (changes.exposed || changes.resized) ui.Invalidate();
            if (changes.focusLost) loop.SetApplicationPaused(true);
            if (changes.focusGained) loop.SetApplicationPaused(false);
            loop.Tick();
            session.AfterFrame();
            // Only a bot's finished road ends the run here; a person goes on until the loop is
            // asked to quit or the window closes.
            if (!o.bot.bot.empty() && session.IsDone()) {
                roadEnded = true;
                break;
            }
            // Read again each frame, so a changed rate takes effect at once: 30 gives a deadline
            // about 33 ms on. Zero or a negative rate becomes 60, which also avoids dividing by
            // zero.
            const int rate = Helper::AppHelper::TargetFrameRate();
            next += std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(1.0 / (rate > 0 ? rate : 60)));
            const auto now = Clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else
                next = now;
        }
        outcomes = session.Outcomes();
    }
    bool ok = true;
    for (const app::MatchOutcome& m : outcomes) {
        std::printf("%s\n", app::OutcomeJson(m, o.bot.bot.empty() ? "you" : o.bot.bot).c_str());
        // A failed match counts only when the bot's road ran to its end. Closing the window or
        // quitting leaves roadEnded false, and the exit code is then 0 whatever the matches say.
        ok = ok && (m.ok || !roadEnded);
    }
    return ok ? 0 : 1;
}

int Play(const WindowOptions& o, const std::filesystem::path& folder) {
    app::PrepareMatchThread(folder);
    auto window = OpenWindow(o);
    if (!window) return 3;
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Window(), &w, &h);
    FitGame(*window, WindowGame(*window));
    platform::render::FontLibrary fonts;
    platform::render::SpriteRegistry registry(&fonts);
    platform::Subscription metrics = platform::render::InstallSpriteMetrics(registry);
    platform::render::UiRenderer ui(*window, registry, &fonts);

    // The file is declared before the writer that is built on it, and both before the session
    // whose setup points at the writer, so each outlives its user.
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
        // False means the window was closed first: then no outcome is printed and the exit code is
        // 0.
        ended = RunFrames(loop, session, pump, *window, ui);
        outcome = session.Outcome();
    }
    if (ended) std::printf("%s\n", app::OutcomeJson(outcome, o.bot.bot.empty() ? "you" : o.bot.bot).c_str());
    // Flushed after the session's block has closed, so events logged while the session shuts down
    // are included.
    if (writer) writer->Flush();
    return !ended || outcome.ok ? 0 : 1;
}

}  // namespace

void AddWindowOptions(CLI::App& cli, WindowOptions& o) {
    cli.add_flag("--match", o.openMatch,
                 "Open straight on a match instead of the title and the tournament lobby");
    app::AddMatchOptions(cli, o.match);
    app::AddDataOptions(cli, o.data);
    app::AddBotOptions(cli, o.bot, "");
    // get_option throws for a name that is not registered yet, so this and the --screen rule below
    // must stay after the calls that add those options.
    cli.get_option("--bot")->description(
        "Let a bot play in the window: idle, perfect, human or monkey (default: you)");
    app::AddEventLogOption(cli, o.events);
    app::AddScreenshotOptions(cli, o.screenshot);
    app::AddServerOption(cli, o.server);
    app::AddRoadOptions(cli, o.road);
    cli.get_option("--screen")->needs(cli.get_option("--screenshot"))->excludes(cli.get_option("--match"));
    // The range is applied to a value from the command line only; the default 0 is not checked and
    // still means that the size comes from the display.
    cli.add_option("--width", o.width,
                   "Window width in points (default: 9:16 in most of the display's usable area)")
        ->check(CLI::Range(180, 4096));
    cli.add_option("--height", o.height,
                   "Window height in points (default: 9:16 in most of the display's usable area)")
        ->check(CLI::Range(320, 4096));
}

int RunWindow(WindowOptions o) {
    // A picture without --seed keeps the default seed, so the same command gives the same deal.
    if (!o.seedGiven && o.screenshot.file.empty()) {
        // A person gets a new deal each time; the seed is printed so that it can be replayed.
        std::random_device device;
        // Each call to the device yields 32 bits; two of them fill the 64-bit seed.
        o.match.seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    }
    // The parameters are looked at first: their warnings stand even when the run stops below.
    const bool road = !o.road.screen.empty() || (o.screenshot.file.empty() && !o.openMatch);
    // "road" is true for --screen, and for a run with neither --screenshot nor --match. A plain
    // --screenshot is a match picture, so its parameters do apply and are checked below.
    if (road && !o.match.params.empty())
        std::fprintf(stderr, "bingo: note: on the road the lobby's tournaments set the parameters\n");
    if (!road) app::PrintGameParamWarnings(o.match.params, "bingo");
    const auto choice = app::ChooseDataFolder(o.data.dataDir);
    std::string error = choice.error;
    // The folder is prepared only if choosing it succeeded; either failure leaves its message in
    // error.
    if (!error.empty() || !app::PrepareDataFolder(choice.folder, error)) {
        std::fprintf(stderr, "bingo: %s\n", error.c_str());
        return 2;
    }
    // Must come before the test of the screenshot file: --screen requires --screenshot, so both
    // are set here and the other order would save a match instead.
    if (!o.road.screen.empty()) return RoadScreenshot(o, choice.folder);
    if (!o.screenshot.file.empty()) return Screenshot(o, choice.folder);
    if (!o.openMatch) return PlayRoad(o, choice.folder);
    if (!o.server.url.empty())
        std::fprintf(stderr,
                     "bingo: note: a bare match sends nothing to a server; --server is for the road\n");
    return Play(o, choice.folder);
}
