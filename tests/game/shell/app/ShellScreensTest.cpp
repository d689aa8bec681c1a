// Every screen of the shell drawn with the software renderer: each sprite it names is one the
// renderer knows (no placeholder), and with SHELL_SCREENSHOT_DIR set each screen is written there
// as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/rules/TQ_DataManager.h"
#include "game/services/navigation/NavigationHelper.h"
#include "game/shell/popups/CrossPromotionPopupController.h"
#include "game/shell/popups/GameExitPopupController.h"
#include "game/shell/popups/MessagePopupController.h"
#include "game/shell/popups/PausePopupController.h"
#include "game/shell/popups/TournamentPopupController.h"
#include "game/shell/popups/TutorialPopupController.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/UiRenderer.h"
#include "platform/tournament/TournamentLobby.h"
#include "tests/game/shell/app/ShellTestSupport.h"
#include "tests/game/shell/popups/PopupTestSupport.h"

namespace ShellTest {
namespace {

using Helper::NavigationHelper;
using Helper::Popup;

class ShellScreensTest : public PopupFixture {
protected:
    void SetUp() override {
        // The sprite metrics go in before the base set-up and are disposed after the base
        // tear-down, so they cover the fixture's whole life.
        _metrics = platform::render::InstallSpriteMetrics(_registry);
        PopupFixture::SetUp();
    }
    void TearDown() override {
        PopupFixture::TearDown();
        _metrics.Dispose();
    }

    // Draws the screen as it is now; writes it when asked to.
    void Shoot(const std::string& name) {
        Step(30);  // fades and cross-fades settle
        _ui.RenderFrame(platform::Color::black());
        // With the variable unset getenv returns null and nothing is written, but the frame above
        // is drawn all the same, so unknown sprites are found either way.
        if (const char* dir = std::getenv("SHELL_SCREENSHOT_DIR")) {
            std::filesystem::create_directories(dir);
            EXPECT_TRUE(_renderer.SavePng(std::filesystem::path(dir) / (name + ".png")));
        }
        // The log is read from the start of the test and is not cleared between screens. A sprite
        // reported on one screen therefore fails the later ones too, and the first name printed is
        // the one to look at.
        for (const std::string& line : LogLines())
            EXPECT_EQ(line.find("Unknown sprite"), std::string::npos) << name << ": " << line;
    }
    // Each screen is opened from the title, so the next one must not be opened before the
    // navigator has settled there again.
    void Close() {
        BackKey();
        ASSERT_TRUE(RunUntilTop("TitlePage"));
    }

    platform::render::FontLibrary _fonts;
    // Members are built in the order they are declared. The registry takes the address of the
    // fonts, and the UI renderer refers to the renderer, the registry and the fonts, so these must
    // stay above it.
    platform::render::SpriteRegistry _registry{&_fonts};
    platform::Subscription _metrics;
    platform::render::OffscreenRenderer _renderer{1080, 1920};
    platform::render::UiRenderer _uiRenderer{_renderer, _registry, &_fonts};
    // Hides the UiSystem that ShellFixture keeps under the same name: within this class _ui means
    // the renderer.
    platform::render::UiRenderer& _ui = _uiRenderer;
};

TEST_F(ShellScreensTest, EveryScreenDrawsWithKnownSprites) {
    Shoot("title");
    Open<PausePopupController>(Popup::PausePopup);
    Shoot("settings");
    Close();

    // The popup gets a pointer to this object, so it is declared in the test's own scope and
    // outlives the popup.
    FakeInGameUi ui;
    ui.score.total = 48250;
    TQ_DataManager::Instance().remainTime = 9.5f;
    Open<PausePopupController>(Popup::PausePopup, InGame(&ui));
    Shoot("pause");
    Close();

    auto& tutorial = Open<TutorialPopupController>(Popup::TutorialPopup);
    Shoot("tutorial_1");
    // Each tap moves one page on: three taps lead from page 1 to page 4, and the two after the
    // next picture lead to page 6.
    for (int i = 0; i < 3; ++i) TapButton(tutorial.btnNext);
    Shoot("tutorial_4");
    TapButton(tutorial.btnNext);
    TapButton(tutorial.btnNext);
    Shoot("tutorial_6");
    Close();

    Open<GameExitPopupController>(Popup::GameExitPopup);
    Shoot("exit");
    Close();

    auto message = NavigationHelper::SpawnParam();
    message->Set(Helper::ParameterKey::TITLE, std::string("Notice"));
    message->Set(Helper::ParameterKey::EXPLAIN,
                 std::string("The server could not be reached.\nTry again later."));
    message->Set(Helper::ParameterKey::CANCEL, std::string("Later"));
    message->Set(std::string("close"), true);
    Open<MessagePopupController>(Popup::MessagePopup, message);
    Shoot("message");
    Close();

    Open<TournamentPopupController>(Popup::TournamentPopup);
    Shoot("tournaments");
    Close();

    Open<Black::CrossPromotionPopupController>(Popup::CrossPromotionPopup);
    Shoot("cross_promotion");
    Close();

    // The platform's lobby over the blank scene.
    auto blank = NavigationHelper::ChangeSceneAsync(Helper::Scene::Blank, nullptr,
                                                    VorbelGames::Navigation::TransitionType::None);
    // The scene change runs over several frames. The lobby is launched only when it has completed,
    // so that the picture shows the lobby over the blank scene and not over a transition.
    ASSERT_TRUE(RunUntil([&] { return blank.IsCompleted(); }));
    // The lobby needs a delegate, but no match is begun here, so the callbacks do nothing.
    struct Delegate : platform::tournament::SkillzMatchDelegate {
        void OnMatchWillBegin(const platform::tournament::Match&) override {}
        void OnSkillzWillExit() override {}
        void OnProgressionRoomEnter() override {}
    } platformDelegate;
    platform::tournament::TournamentLobby::Current().Launch(platformDelegate);
    Shoot("lobby");
    EXPECT_TRUE(_app->LobbyScreen().IsShown());
    // Done while platformDelegate, which Launch took by reference, is still in scope.
    platform::tournament::TournamentLobby::Reset();
}

}  // namespace
}  // namespace ShellTest
