// The result panel's node tree: its own animations drive the logic, a finger taps its button, and
// every sprite it names is one the renderer knows.
#include "game/play/result/InGame_PopupResultPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "game/play/result/Result_BestRecordPanel.h"
#include "game/storage/TQ_PlayerPrefs.h"
#include "game/storage/TQ_StorageKeys.h"
#include "platform/input/InputModule.h"
#include "platform/input/InputQueue.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/game/play/result/ResultTestSupport.h"

using platform::tournament::LedgerKind;
using Type = Game_Enum::eBestRecordType;

namespace {

// Runs the result logic on the panel's real node tree, with a fake host supplying the score and
// scripted fingers supplying input. A test calls BeginMatch, then ShowResult, then steps frames:
// the panel's own animations report back to the logic, the score is submitted, the button appears,
// and a tap on it returns to the platform. BeginMatch has to come first because it starts the
// lobby match and initialises the logic. The observer, the lobby's ledger and the stored records
// show what happened.
class PanelTest : public matchtest::MatchFixture, public ::testing::Test {
protected:
    PanelTest() {
        platform::Screen::SetSize(1080, 1920);
        root = platform::Node::Create("Root");
        root->AddComponent<platform::Canvas>();
        root->AddComponent<platform::CanvasScaler>();
        gameView = root->CreateChild("GameView");
        gameView->Transform().Stretch();
        panel = &InGame_PopupResultPanel::Build(*gameView, loop.Loop());
        panel->Logic().SetObserver(&observer);
        input.AddSource(player);
    }
    // The tree goes here, while all members still exist. Left to the members' own destruction it
    // would outlive observer and host, which are declared after root and so destroyed before it,
    // though the panel's logic has been given both.
    ~PanelTest() override { root->DestroyImmediate(); }

    InGame_PopupResult& Logic() { return panel->Logic(); }
    // Launches only if the lobby is not launched yet, so a test may call this again for a further
    // match.
    void BeginMatch() {
        if (!Lobby().IsLaunched()) Launch();
        Lobby().StartMatch({});
        Logic().Init(host, TQ_DataManager::Instance());
    }
    // One line carries the whole score, so lines, sum and total agree. Starting from an empty
    // FinalScore keeps values of an earlier result out.
    void ShowResult(int32_t total) {
        host.score = FinalScore{};
        host.score.marking = total;
        host.score.sum = total;
        host.score.total = total;
        Logic().SetResult(false);
    }
    // Gives false when the frames run out first. With a condition that is never true it is a plain
    // wait for that many frames.
    bool RunFrames(const std::function<bool()>& done, long frames) { return loop.RunUntil(done, frames); }

    platform::UiSystem ui{loop.Loop()};
    platform::InputQueue queue;
    platform::InputModule input{loop.Loop(), queue};
    platform::ScriptedInput player;
    platform::NodePtr root;
    platform::NodePtr gameView;
    InGame_PopupResultPanel* panel = nullptr;
    resulttest::FakeHost host;
    resulttest::RecordingObserver observer{loop.Loop()};
};

TEST_F(PanelTest, TheLinesOutlastTheCountUpAndTheButtonTakesAFinger) {
    // The stored day is made today's, so that the 5000 below stands as today's best and 12,345 has
    // something to beat.
    TQ_PlayerPrefs::SetInt(TQ_StorageKeys::KEY_DAY_OF_YEAR, TQ_BestRecords::DayOfYear(matchtest::TODAY));
    TQ_PlayerPrefs::SetInt(TQ_BestRecords::RecordKey(TQ_StorageKeys::KEY_SKILLZ_DAILY_SCORE, "Card1"), 5000);
    BeginMatch();
    EXPECT_FALSE(panel->content->activeSelf());

    bool countUpDoneAtLinesEnd = false;
    observer.events.clear();
    ShowResult(12345);
    EXPECT_TRUE(panel->content->activeInHierarchy());
    EXPECT_FALSE(panel->cheatObj->activeSelf());
    EXPECT_FALSE(panel->submitButtonAni->activeSelf());

    // A finger on the hidden button's place reaches nothing.
    const platform::Vector2 buttonPoint =
        platform::ScriptedInput::ScreenCenterOf(panel->btnSubmitScore->GetNode());
    player.Tap(buttonPoint);
    ASSERT_TRUE(RunFrames(
        [&] {
            if (Logic().IsCompleteScoreListLastAni() && !countUpDoneAtLinesEnd)
                countUpDoneAtLinesEnd = Logic().isEndTotalPlusAni;
            return Logic().IsSubmitButtonShown();
        },
        300));
    EXPECT_TRUE(countUpDoneAtLinesEnd);
    EXPECT_EQ(observer.Count("return"), 0u);
    EXPECT_EQ(panel->texts[0]->text, "12,345");

    // The daily best was passed on the way: its panel turned; the others show the total.
    const auto& daily = *panel->bestRecords[static_cast<size_t>(Type::Daily)];
    EXPECT_TRUE(daily.newAni->activeSelf());
    EXPECT_TRUE(daily.bgBestObj->activeSelf());
    EXPECT_FALSE(daily.bgNormalObj->activeSelf());
    EXPECT_EQ(daily.textScore->text, "12,345");
    // Each of the three panels has three titles and shows only the one at its own index: panel 0
    // title 0, panel 1 title 1, panel 2 title 2.
    for (size_t t = 0; t < 3; ++t)
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(panel->bestRecords[t]->titleObjs[i]->activeSelf(), i == t);

    RunFrames([] { return false; }, 30);  // the button's show animation
    EXPECT_TRUE(panel->submitButtonAni->activeInHierarchy());
    player.TapNode(panel->btnSubmitScore->GetNode());
    ASSERT_TRUE(RunFrames([&] { return Logic().HasReturned(); }, 10));
    EXPECT_EQ(Lobby().Ledger().Count(LedgerKind::ReturnToSkillz), 1);
    EXPECT_FALSE(panel->content->activeSelf());
    EXPECT_EQ(host.blackCovers, 1);
    // The record check may end some frames after the return, so the stored best is read only once
    // it is done. It has then gone from 5000 to 12,345.
    ASSERT_TRUE(RunFrames([&] { return Logic().IsRecordChecked(); }, 60));
    EXPECT_EQ(
        TQ_PlayerPrefs::GetInt(TQ_BestRecords::RecordKey(TQ_StorageKeys::KEY_SKILLZ_DAILY_SCORE, "Card1")),
        12345);
}

TEST_F(PanelTest, EverySpriteIsKnownAndTheFrameRenders) {
    BeginMatch();
    TQ_DataManager::Instance().recordSkillzDailyScore = 9000;
    TQ_DataManager::Instance().recordSkillzTotalScore = 31250;
    // The numbers add up as a real result would: 2300 + 8450 + 5400 + 4000 = 20150, less 90 gives
    // 20060. That total lies between the two records set above, 9000 and 31250.
    host.score = FinalScore{2300, 8450, 5400, 4000, 0, 20150, -90, 20060, 90};
    Logic().SetResult(false);
    RunFrames([&] { return Logic().IsSubmitButtonShown(); }, 300);
    RunFrames([] { return false; }, 30);
    // The wait's own result is not looked at, so this stops the test if the button never came and
    // the frame would show an unfinished panel.
    ASSERT_TRUE(Logic().IsSubmitButtonShown());

    platform::render::FontLibrary fonts;
    platform::render::SpriteRegistry registry(&fonts);
    platform::render::OffscreenRenderer renderer(1080, 1920);
    platform::render::UiRenderer painter(renderer, registry, &fonts);
    // Cleared right before painting, so a registry message found below can only come from this
    // frame.
    log.Clear();
    painter.RenderFrame(platform::Color::FromRgb(0x2A1660));
    EXPECT_FALSE(log.HasPart("[SpriteRegistry]")) << log.Dump();
    // A frame that drew next to nothing would also log no unknown sprite; the lower limit on draw
    // calls rules that out.
    EXPECT_GT(renderer.Stats().drawCalls, 40);
    // A look at it: BINGO_RESULT_PNG=/tmp/result.png
    if (const char* file = std::getenv("BINGO_RESULT_PNG")) {
        EXPECT_TRUE(renderer.SavePng(file));
    }
}

}  // namespace
