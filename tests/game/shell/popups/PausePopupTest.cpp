// The pause popup in its in-game form: time and score, quit and resume, the settings that take
// effect at once, and the game time it holds.
#include <gtest/gtest.h>

#include "game/rules/TQ_DataManager.h"
#include "game/services/feedback/ConfigHelper.h"
#include "game/shell/popups/PausePopupController.h"
#include "platform/core/Time.h"
#include "platform/haptics/Haptics.h"
#include "tests/game/shell/popups/PopupTestSupport.h"

namespace ShellTest {
namespace {

using Helper::ConfigHelper;
using Helper::Popup;

class PausePopupTest : public PopupFixture {
protected:
    FakeInGameUi ui;
};

TEST(PausePopupTime, RemainingTimeShowsHundredthsBelowTenSeconds) {
    // From ten seconds up the fraction is cut, not rounded: 119.9 is one minute and 59.9 seconds
    // and shows as 1:59. The pair 9.99 and 10.0 pins the switch between the two formats.
    const std::pair<float, const char*> cases[] = {{9.5f, "0:09.50"},  {75.4f, "1:15"}, {0.0f, "0:00.00"},
                                                   {9.99f, "0:09.99"}, {10.0f, "0:10"}, {60.0f, "1:00"},
                                                   {119.9f, "1:59"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(PausePopupController::FormatRemainTime(seconds), text) << seconds;
}

TEST_F(PausePopupTest, InGameFormShowsTheTimeLeftAndTheCurrentTotal) {
    // Set before the popup opens, because it takes the time from the data manager and the total
    // from the controller when it is shown.
    TQ_DataManager::Instance().remainTime = 9.5f;
    ui.score.total = 12345;
    auto& pause = Open<PausePopupController>(Popup::PausePopup, InGame(&ui));
    EXPECT_FALSE(pause.forTitleObj->activeSelf());
    EXPECT_TRUE(pause.forInGameObj->activeSelf());
    EXPECT_EQ(pause.textTimeValue->text, "0:09.50");
    EXPECT_EQ(pause.textScoreValue->text, "12,345");
    // Game time is slowed almost to a stop but not to zero while the popup is open, and closing it
    // must bring the scale back to 1.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.00001f);
    TapButton(pause.btnResume);
    EXPECT_EQ(ui.calls, (Lines{"ResumeInGame"}));
    EXPECT_EQ(TopView(), "TitlePage");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);

    // A second opening must read the time again: 75.4 is 60 + 15.4, so it shows 1:15 and not the
    // earlier text.
    TQ_DataManager::Instance().remainTime = 75.4f;
    EXPECT_EQ(Open<PausePopupController>(Popup::PausePopup, InGame(&ui)).textTimeValue->text, "1:15");
}

TEST_F(PausePopupTest, QuitEndsPlayStraightAwayWithoutResuming) {
    auto& pause = Open<PausePopupController>(Popup::PausePopup, InGame(&ui));
    TapButton(pause.btnQuit);
    // Comparing the whole list also proves that ResumeInGame was not called on the way out.
    EXPECT_EQ(ui.calls, (Lines{"GameOverFromPause"}));
    EXPECT_EQ(TopView(), "TitlePage");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(PausePopupTest, SettingsTakeEffectAtOnce) {
    // Known starting values, set before opening so that the controls can take them over. The
    // haptics switch is separate from the stored setting and is set on its own.
    ConfigHelper::SetSfxVolume(1.0f);
    ConfigHelper::SetVibration(true);
    platform::Haptics::SetHapticsActive(true);
    auto& pause = Open<PausePopupController>(Popup::PausePopup, InGame(&ui));
    EXPECT_FLOAT_EQ(pause.sfxSlider->value(), 1.0f);
    EXPECT_TRUE(pause.vibrateToggle->isOn());

    // A press on the track's left quarter sets the value under the finger.
    const auto corners = pause.sfxSlider->Transform().GetWorldCorners();
    // Corners 0 and 3 give the left and right ends, corners 0 and 1 the bottom and top. A track
    // from x 100 to 500 would be pressed at 100 + 400 * 0.25 = 200, halfway up.
    _script.Tap({corners[0].x + (corners[3].x - corners[0].x) * 0.25f, (corners[0].y + corners[1].y) / 2});
    Step(3);
    EXPECT_NEAR(ConfigHelper::SfxVolume(), 0.25f, 0.02f);
    // Setting the slider from code must reach the stored setting too, here exactly, whereas the
    // pressed value above has a tolerance.
    pause.musicSlider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(ConfigHelper::MusicVolume(), 0.4f);

    Tap(pause.vibrateToggle->GetNode());
    // One tap has to change both the stored setting and the live haptics switch.
    EXPECT_FALSE(ConfigHelper::Vibration());
    EXPECT_FALSE(platform::Haptics::HapticsActive());
    TapButton(pause.btnResume);
    EXPECT_NEAR(ConfigHelper::SfxVolume(), 0.25f, 0.02f);  // kept after the popup closed
}

TEST_F(PausePopupTest, WithoutItsParametersItWarnsAndTakesTheTitleForm) {
    // Open passes null parameters here. The missing value falls back to true, which selects the
    // title form, and the fallback is logged.
    auto& pause = Open<PausePopupController>(Popup::PausePopup);
    EXPECT_TRUE(pause.isFromTitle);
    EXPECT_TRUE(pause.forTitleObj->activeSelf());
    const Lines& log = LogLines();
    // Searches the whole log, since starting the shell may have written other lines before the
    // warning.
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "[W] [Parameters] Did not find expected value 'is_from_title' in dictionary. Set "
                        "default value(True)!"),
              log.end());
}

}  // namespace
}  // namespace ShellTest
