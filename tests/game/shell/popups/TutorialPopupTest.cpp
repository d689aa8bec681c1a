// The tutorial's pages and the first in-game tutorial's hold on game time.
#include <gtest/gtest.h>

#include "game/rules/TQ_DataManager.h"
#include "game/shell/popups/TutorialPopupController.h"
#include "platform/core/Time.h"
#include "tests/game/shell/popups/PopupTestSupport.h"

namespace ShellTest {
namespace {

using Helper::Popup;

class TutorialPopupTest : public PopupFixture {
protected:
    // The title's form needs no in-game controller, so none is passed.
    VorbelGames::Navigation::ParametersPtr FromTitle() {
        auto p = Helper::NavigationHelper::SpawnParam();
        p->Set(Helper::ParameterKey::IS_FROM_TITLE, true);
        return p;
    }
};

TEST_F(TutorialPopupTest, FirstPageHasNoPreviousButtonAndTheSixthPageExits) {
    auto& tutorial = Open<TutorialPopupController>(Popup::TutorialPopup, FromTitle());
    // The step counts from 0 and the page text from 1, so step 0 reads "1/6" and step 5 reads
    // "6/6".
    EXPECT_EQ(tutorial.step, 0);
    EXPECT_FALSE(tutorial.btnPre->GetNode().activeSelf());
    EXPECT_EQ(tutorial.textPage->text, "1/6");
    EXPECT_EQ(tutorial.textNext->text, "Next");
    EXPECT_EQ(tutorial.imageTitle->sprite, "Ui/Tutorial/tutorial_title_0");
    EXPECT_TRUE(tutorial.imageTutorial->GetNode().activeSelf());
    EXPECT_EQ(tutorial.imageTutorial->sprite, "Ui/Tutorial/tutorial_img_0");
    // A search backwards from position 0 can match only at the start, so this checks how the tip
    // begins and leaves the rest of its text free.
    EXPECT_EQ(tutorial.textTip->text.rfind("Balls are called one at a time.", 0), 0u)
        << tutorial.textTip->text;

    // Pages 4 and 5 show the item information instead of a picture.
    struct Page {
        bool picture, boosts0, boosts1;
    };
    // Indexed by step, so pages 4 and 5 are entries 3 and 4. Entry 0 only keeps the indexes
    // aligned: the loop starts at 1 because the first page was checked above.
    const Page pages[] = {{true, false, false}, {true, false, false}, {true, false, false},
                          {false, true, false}, {false, false, true}, {true, false, false}};
    for (int step = 1; step < 6; ++step) {
        TapButton(tutorial.btnNext);
        // Stops the test on a wrong step, as the checks below compare against this step's row.
        ASSERT_EQ(tutorial.step, step);
        EXPECT_EQ(tutorial.imageTutorial->GetNode().activeSelf(), pages[step].picture) << step;
        EXPECT_EQ(tutorial.boostsInfo[0]->activeSelf(), pages[step].boosts0) << step;
        EXPECT_EQ(tutorial.boostsInfo[1]->activeSelf(), pages[step].boosts1) << step;
        EXPECT_TRUE(tutorial.btnPre->GetNode().activeSelf());
    }
    EXPECT_EQ(tutorial.textPage->text, "6/6");
    EXPECT_EQ(tutorial.textNext->text, "Exit");
    EXPECT_EQ(tutorial.imageTutorial->sprite, "Ui/Tutorial/tutorial_img_5");
    EXPECT_EQ(tutorial.imageTitle->sprite, "Ui/Tutorial/tutorial_title_5");

    // Going back from the last page must leave the popup usable: the first Next returns to page 6
    // and the second one acts as Exit.
    TapButton(tutorial.btnPre);
    EXPECT_EQ(tutorial.textPage->text, "5/6");
    TapButton(tutorial.btnNext);
    TapButton(tutorial.btnNext);
    EXPECT_EQ(TopView(), "TitlePage");
    EXPECT_TRUE(TQ_DataManager::IsFirstTutorial());  // a tutorial from the title leaves the flag
}

TEST_F(TutorialPopupTest, TheFirstInGameTutorialHoldsGameTimeUntilItCloses) {
    // The hold on game time depends on this flag, so the test makes sure it is still set before
    // opening.
    ASSERT_TRUE(TQ_DataManager::IsFirstTutorial());
    FakeInGameUi ui;
    Open<TutorialPopupController>(Popup::TutorialPopup, InGame(&ui));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.00001f);
    // Closing from the first page is enough; the tutorial need not be read to the end for the flag
    // to clear and the game to go on.
    BackKey();
    EXPECT_EQ(TopView(), "TitlePage");
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(ui.calls, (Lines{"SetStateShowNumbers"}));
    EXPECT_FALSE(TQ_DataManager::IsFirstTutorial());

    // Later in-game tutorials (from the pause popup) leave game time and the game alone.
    Open<TutorialPopupController>(Popup::TutorialPopup, InGame(&ui));
    // The flag was cleared by the first closing, so the same parameters now leave the time scale
    // at 1.
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
    BackKey();
    // Still the one call from the first tutorial: a later one must not send the game to its number
    // display again.
    EXPECT_EQ(ui.calls.size(), 1u);
}

}  // namespace
}  // namespace ShellTest
