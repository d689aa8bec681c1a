#include <gtest/gtest.h>

#include "VorbelSDK.Runtime/Review/ReviewPanelViews.h"
#include "tests/VorbelSDK.Runtime/Review/ReviewTestSupport.h"

using namespace VorbelGames::Server;
using VorbelGames::VersionState;

namespace {

bool Visible(const platform::Button* button) {
    // Reads the node's own flag, so a hidden parent would not show here.
    return button->GetNode().activeSelf();
}

class ReviewPanelsTest : public reviewtest::ReviewFixture {};

}  // namespace

TEST_F(ReviewPanelsTest, TheVersionStatePicksTheUpdateButtons) {
    // One row per state: the visibility of the three buttons after the call, and whether the panel
    // took the texts and actions it was given.
    const struct {
        VersionState state;
        bool update, close, onlyUpdate;  // visible afterwards
        bool setUp;                      // texts and actions taken
    } cases[] = {
        {VersionState::RequireUpdate, true, true, false, true},
        {VersionState::RequireForceUpdate, false, false, true, true},
        // Any other state leaves the panel as its template made it and only says so.
        {VersionState::None, true, true, false, false},
        {VersionState::Error, true, true, false, false},
        {VersionState::HigherThanServer, true, true, false, false},
        {VersionState::Equal, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(VorbelGames::ToString(c.state));
        // Emptied for every row, so that the log check below sees the lines of this state alone.
        lines.clear();
        // A new panel per row, since actions add up on a panel and would carry over into the next
        // state.
        platform::NodePtr root = BuildRequireUpdatePanel();
        auto& panel = *root->GetComponent<RequireUpdatePanel>();
        const auto& parts = panel.parts();
        int updates = 0, closes = 0;
        panel.SetUpdatePanel(
            c.state, "main", "sub", [&] { ++updates; }, [&] { ++closes; });

        EXPECT_EQ(Visible(parts.updateButton), c.update);
        EXPECT_EQ(Visible(parts.closeButton), c.close);
        EXPECT_EQ(Visible(parts.onlyUpdateButton), c.onlyUpdate);
        EXPECT_EQ(parts.mainText->text, c.setUp ? "main" : UPDATE_MAIN);
        EXPECT_EQ(parts.subText->text, c.setUp ? "sub" : UPDATE_SUB);
        // Every button the player can see does what it says; hidden ones were given nothing.
        parts.updateButton->onClick.Invoke();
        // Invoke runs a button's listeners directly, even while the button is hidden. So an action
        // wrongly attached to a hidden button is counted as well.
        parts.onlyUpdateButton->onClick.Invoke();
        parts.closeButton->onClick.Invoke();
        // One in both update states: RequireUpdate attaches the action to updateButton,
        // RequireForceUpdate to onlyUpdateButton. Attaching it to both would give 2.
        EXPECT_EQ(updates, c.setUp ? 1 : 0);
        EXPECT_EQ(closes, c.state == VersionState::RequireUpdate ? 1 : 0);
        if (c.setUp)
            EXPECT_TRUE(lines.empty());
        else
            EXPECT_EQ(lines, std::vector<std::string>{std::string("VersionState is not correct: ") +
                                                      VorbelGames::ToString(c.state)});
    }
}

TEST_F(ReviewPanelsTest, UpdateActionsAddUpAndCaptionsFollow) {
    platform::NodePtr root = BuildRequireUpdatePanel();
    auto& panel = *root->GetComponent<RequireUpdatePanel>();
    const auto& parts = panel.parts();
    std::vector<std::string> ran;
    panel.SetRequireUpdatePanel(
        "m", "s", [&] { ran.push_back("update 1"); }, [&] { ran.push_back("close 1"); });
    panel.SetRequireUpdatePanel(
        "m", "s", [&] { ran.push_back("update 2"); }, [&] { ran.push_back("close 2"); });
    EXPECT_TRUE(parts.updateButton->Press());
    // The second call adds its listeners behind the first ones and replaces none, so one press
    // runs both, in the order they were set.
    EXPECT_EQ(ran, (std::vector<std::string>{"update 1", "update 2"}));

    // With two captions the first serves both update buttons. With three, as below, the middle one
    // goes to onlyUpdateButton.
    panel.SetButtonString("Update", "Later");
    EXPECT_EQ(parts.updateButtonText->text, "Update");
    EXPECT_EQ(parts.onlyUpdateButtonText->text, "Update");
    EXPECT_EQ(parts.closeButtonText->text, "Later");
    panel.SetButtonString("업데이트", "지금 업데이트", "나중에");
    EXPECT_EQ(parts.updateButtonText->text, "업데이트");
    EXPECT_EQ(parts.onlyUpdateButtonText->text, "지금 업데이트");
    EXPECT_EQ(parts.closeButtonText->text, "나중에");
}

TEST_F(ReviewPanelsTest, StarsLightUpToTheChoiceAndFourOrMoreOfferRating) {
    platform::NodePtr root = BuildAppReviewPanel();
    const auto& parts = root->GetComponent<AppReviewPanel>()->parts();
    ASSERT_EQ(parts.starButton.size(), 5u);
    // Woken: only the lone close button.
    EXPECT_FALSE(Visible(parts.submitButton));
    EXPECT_FALSE(Visible(parts.closeButton));
    EXPECT_TRUE(Visible(parts.onlyCloseButton));

    // Down and up again: every choice re-lights from scratch.
    for (int star : {4, 2, 0, 3, 1}) {
        SCOPED_TRACE(star);
        ASSERT_TRUE(parts.starButton[static_cast<size_t>(star)]->Press());
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(parts.starOnImgs[static_cast<size_t>(i)]->GetNode().activeSelf(), i <= star) << i;
        // Index 3 is the fourth star: from there on submit and close replace the lone close
        // button.
        EXPECT_EQ(Visible(parts.submitButton), star >= 3);
        EXPECT_EQ(Visible(parts.closeButton), star >= 3);
        EXPECT_EQ(Visible(parts.onlyCloseButton), star < 3);
    }
}

TEST_F(ReviewPanelsTest, SubmitOpensTheStorePageAndCloseRemembersTheAnswer) {
    platform::NodePtr root = BuildAppReviewPanel();
    auto& panel = *root->GetComponent<AppReviewPanel>();
    const auto& parts = panel.parts();
    panel.SetPanelString("Title", "Sub", "Not now", "Rate us");
    // One close caption is shared by both close buttons, as just one of them is visible at a time.
    EXPECT_EQ(parts.closeButtonText->text, "Not now");
    EXPECT_EQ(parts.onlyCloseButtonText->text, "Not now");
    EXPECT_EQ(parts.submitButtonText->text, "Rate us");
    int closed = 0;
    panel.SetReviewPanel([&] { ++closed; });

    // Five stars bring up the submit button that is pressed next.
    parts.starButton[4]->Press();
    ASSERT_TRUE(parts.submitButton->Press());
    // The default of -1 tells a value that was never stored from a stored 0.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(AppReviewPanel::SubmitCheckPrefsName, -1), 2);
    EXPECT_EQ(app->opened, std::vector<std::string>{
                               "https://play.google.com/store/apps/details?id=com.vorbelgames.tarnok"});
    // Submitting also runs the close action.
    EXPECT_EQ(closed, 1);

    ASSERT_TRUE(parts.closeButton->Press());
    // Closing overwrites the 2 that submitting stored.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(AppReviewPanel::SubmitCheckPrefsName, -1), 0);
    // One star swaps the visible buttons, so that the lone close button can be pressed.
    parts.starButton[0]->Press();
    ASSERT_TRUE(parts.onlyCloseButton->Press());
    // Submit, close and the lone close each ran the action once, and only submit opened a page.
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(app->opened.size(), 1u);
}

TEST_F(ReviewPanelsTest, TheApplicationCarriesBothTemplates) {
    // The templates must be in the catalogue before they can be instantiated by name.
    RegisterReviewPanelTemplates();
    platform::NodePtr review = platform::TemplateCatalog::Instantiate(APP_REVIEW_PANEL_TEMPLATE);
    platform::NodePtr update = platform::TemplateCatalog::Instantiate(REQUIRE_UPDATE_PANEL_TEMPLATE);
    EXPECT_NE(review->GetComponent<AppReviewPanel>(), nullptr);
    EXPECT_NE(update->GetComponent<RequireUpdatePanel>(), nullptr);
}
