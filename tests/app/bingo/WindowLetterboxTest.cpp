// A match in a landscape window, as the window front end sets it up: the game is drawn in the
// centred 9:16 box with black bars beside it, and a click on a button where it is drawn presses it.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/bingo/Letterbox.h"
#include "app/bingo/SdlEventPump.h"
#include "app/common/MatchSession.h"
#include "game/bots/HostBotView.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/Screen.h"

namespace app {
namespace {

SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    return e;
}

TEST(WindowLetterboxTest, TheGameIsDrawnCentredAndAClickOnItsPauseButtonPausesIt) {
    PrepareMatchThread(std::nullopt);
    platform::HeadlessLoop headless;
    platform::render::WindowRenderer window("test", 900, 600);  // SDL's dummy driver: points are pixels
    const WindowBox game = FitLetterbox(900, 600);
    ASSERT_EQ(game, (WindowBox{281, 0, 338, 600}));
    window.SetContentArea(game.x, game.y, game.width, game.height);
    platform::Screen::SetSize(game.width, game.height);
    platform::render::FontLibrary fonts;
    platform::render::SpriteRegistry registry(&fonts, {});
    platform::Subscription metrics = platform::render::InstallSpriteMetrics(registry);
    platform::render::UiRenderer ui(window, registry, &fonts);
    {
        SessionSetup setup;
        setup.seed = 3;
        MatchSession session(headless.Loop(), setup);  // nobody but the window's clicks plays
        bots::HostBotView view(session.Host(), headless.Loop());
        SdlEventPump pump(session.Queue(), 900, 600);
        session.Start();
        for (int frame = 0; frame < 60 * 20 && view.Status() != TQ::eInGameStatus::Play; ++frame) {
            headless.Step();
            session.AfterFrame();
            view.Refresh();
        }
        ASSERT_EQ(view.Status(), TQ::eInGameStatus::Play);

        ui.RenderFrame(platform::Color::black());
        const auto pixels = window.ReadPixels();
        ASSERT_TRUE(pixels.has_value());
        long barsLit = 0, gameLit = 0;
        for (int y = 0; y < 600; y += 4) {
            for (int x = 0; x < 900; x += 4) {
                const auto p = pixels->At(x, y);
                const bool lit = p.r + p.g + p.b > 30;
                if (x >= game.x && x < game.x + game.width)
                    gameLit += lit;
                else
                    barsLit += lit;
            }
        }
        EXPECT_EQ(barsLit, 0) << "the bars stay black";
        EXPECT_GT(gameLit, 338 * 600 / 16 / 2) << "the game fills its box";

        const auto pause = view.PauseButton();
        ASSERT_TRUE(pause.has_value());
        // The button's centre in game points (y up) is this window point (y down).
        const int wx = game.x + static_cast<int>(pause->centre.x);
        const int wy = game.y + game.height - static_cast<int>(pause->centre.y);
        WindowChanges changes;
        pump.Translate(Button(SDL_MOUSEBUTTONDOWN, wx, wy), changes);
        for (int i = 0; i < 3; ++i) headless.Step();
        pump.Translate(Button(SDL_MOUSEBUTTONUP, wx, wy), changes);
        for (int frame = 0; frame < 120 && !view.IsPauseOpen(); ++frame) {
            headless.Step();
            view.Refresh();
        }
        EXPECT_TRUE(view.IsPauseOpen());
    }
}

}  // namespace
}  // namespace app
