// The message box: which buttons show, their captions and widths, the back key, the end codes;
// the tournament chooser's names.
#include <gtest/gtest.h>

#include "game/shell/popups/MessagePopupController.h"
#include "game/shell/popups/ShellViewKit.h"
#include "game/shell/popups/TournamentPopupController.h"
#include "tests/game/shell/popups/PopupTestSupport.h"

namespace ShellTest {
namespace {

using Helper::NavigationHelper;
using Helper::Popup;
using VorbelGames::Navigation::DialogResult;

class MessagePopupTest : public PopupFixture {
protected:
    // Holds just the text, so OK is the one button shown by default. The result is shared, and
    // callers add further keys to it before they push the popup.
    VorbelGames::Navigation::ParametersPtr Explain(const std::string& text) {
        auto p = NavigationHelper::SpawnParam();
        p->Set(Helper::ParameterKey::EXPLAIN, text);
        return p;
    }
    // The caption is a separate text belonging to the button's node, so it is looked up through
    // the view kit.
    static std::string Caption(platform::Button* b) { return ShellViewKit::CaptionOf(b->GetNode())->text; }
    static float Width(platform::Button* b) { return b->Transform().sizeDelta.x; }
};

// The first box gets nothing but a text: the title, close, cancel and other1 parts must then stay
// hidden and OK takes its default caption. Passing a caption under CANCEL both shows that button
// and names it.
TEST_F(MessagePopupTest, OneButtonIs280WideAndTwoAre200) {
    auto& single = Open<MessagePopupController>(Popup::MessagePopup, Explain("Saved."));
    EXPECT_EQ(single.explainLabel->text, "Saved.");
    EXPECT_FALSE(single.titleObj->activeSelf());
    EXPECT_FALSE(single.closeButton->GetNode().activeSelf());
    EXPECT_TRUE(single.okButton->GetNode().activeSelf());
    EXPECT_FALSE(single.cancelButton->GetNode().activeSelf());
    EXPECT_FALSE(single.other1Button->GetNode().activeSelf());
    EXPECT_EQ(Caption(single.okButton), "Ok");
    EXPECT_FLOAT_EQ(Width(single.okButton), 280);
    TapButton(single.okButton);
    // The first box must be gone before the second is pushed, or the second would open on top of
    // it.
    ASSERT_EQ(TopView(), "TitlePage");

    auto p = Explain("Leave the match?");
    p->Set(Helper::ParameterKey::TITLE, std::string("Notice"));
    p->Set(Helper::ParameterKey::CANCEL, std::string("Stay"));
    auto& two = Open<MessagePopupController>(Popup::MessagePopup, p);
    EXPECT_TRUE(two.titleObj->activeSelf());
    EXPECT_EQ(two.titleLabel->text, "Notice");
    EXPECT_EQ(Caption(two.cancelButton), "Stay");
    // The narrow width is set on all three buttons, including other1Button, for which no parameter
    // was passed.
    for (auto* b : {two.okButton, two.cancelButton, two.other1Button}) EXPECT_FLOAT_EQ(Width(b), 200);
    // Cancel left of OK, both on screen.
    EXPECT_LT(two.cancelButton->Transform().position().x, two.okButton->Transform().position().x);
}

TEST_F(MessagePopupTest, TheBackKeyActsAsTheFirstShownOfCloseCancelAndOk) {
    // Pushed without the Open helper because the test needs the task itself: it completes when the
    // box closes and carries the end code.
    auto push = NavigationHelper::WaitForPopPushPopup(Popup::MessagePopup, Explain("Only ok"));
    ASSERT_TRUE(RunUntilTop("MessagePopup"));
    BackKey();
    ASSERT_TRUE(RunUntil([&] { return push.IsCompleted(); }));
    // Close and cancel are hidden here, so the back key falls through to OK and ends with its
    // code.
    EXPECT_EQ(push.GetResult(), DialogResult::Ok);

    auto none = Explain("No button");
    // OK shows unless it is switched off, so an explicit false is needed to get a box with no
    // button.
    none->Set(Helper::ParameterKey::OK, false);
    Open<MessagePopupController>(Popup::MessagePopup, none);
    BackKey();
    EXPECT_EQ(TopView(), "MessagePopup");  // nothing to answer with
}

TEST_F(MessagePopupTest, AskAgainRunsItsActionOnlyForOk) {
    int runs = 0;
    auto ask = NavigationHelper::WaitForHidePushAskAgainAsync("Sure?", "Really?", [&] { ++runs; });
    ASSERT_TRUE(RunUntilTop("MessagePopup"));
    // The ask-again call returns a task that ends with the answer and not a controller, so the
    // open box is fetched by its popup name.
    auto* box = NavigationHelper::GetViewController<MessagePopupController>(Popup::MessagePopup);
    EXPECT_TRUE(box->cancelButton->GetNode().activeSelf());  // true/false values show the buttons
    EXPECT_EQ(Caption(box->cancelButton), "Cancel");
    TapButton(box->cancelButton);
    ASSERT_TRUE(RunUntil([&] { return ask.IsCompleted(); }));
    // The task completes for a cancel too, so completion alone doesn't mean the action ran; the
    // counter tells the two apart.
    EXPECT_EQ(runs, 0);

    auto again = NavigationHelper::WaitForHidePushAskAgainAsync("Sure?", "Really?", [&] { ++runs; });
    ASSERT_TRUE(RunUntilTop("MessagePopup"));
    TapButton(NavigationHelper::GetViewController<MessagePopupController>(Popup::MessagePopup)->okButton);
    ASSERT_TRUE(RunUntil([&] { return again.IsCompleted(); }));
    // Both questions share the counter, so 1 means one run for OK and still none for the earlier
    // cancel.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Failures(), Lines{});
}

TEST_F(MessagePopupTest, TournamentButtonsAreNamedByTheFirstWordOfTheirLabel) {
    // The name is the label up to its first space; a label without a space is used whole.
    EXPECT_EQ(TournamentPopupController::TournamentNameOf("Expert Tournament"), "Expert");
    EXPECT_EQ(TournamentPopupController::TournamentNameOf("Classic"), "Classic");
    auto push = NavigationHelper::WaitForPopPushPopup(Popup::TournamentPopup, nullptr);
    ASSERT_TRUE(RunUntilTop("TournamentPopup"));
    auto* chooser = NavigationHelper::GetViewController<TournamentPopupController>(Popup::TournamentPopup);
    ASSERT_EQ(chooser->tournamentButtons.size(), 2u);
    // Holds the node so that the chooser can still be read after the popup has closed, when the
    // selected name is checked.
    auto keep = chooser->GetNodePtr();
    TapButton(chooser->tournamentButtons[1]);
    ASSERT_TRUE(RunUntil([&] { return push.IsCompleted(); }));
    EXPECT_EQ(push.GetResult(), DialogResult::Ok);
    EXPECT_EQ(chooser->SelectedTournamentName, "Expert");
}

}  // namespace
}  // namespace ShellTest
