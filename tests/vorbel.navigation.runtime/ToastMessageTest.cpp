// The toast: in with its effector's fade, up for its term of game time, out again; a new message
// starts over; a paused game holds it up.
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/vorbel.navigation.runtime/TreeNavigationTestSupport.h"
#include "vorbel.navigation.runtime/ToastMessageController.h"

namespace NavigationTest {
namespace {

using VorbelGames::ToastMessageController;

class ToastTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        _node = platform::Node::Create("Toast");
        auto* group = _node->AddComponent<platform::CanvasGroup>();
        auto* effector = _node->AddComponent<ViewControllerEffector>(group);
        effector->style = ViewControllerEffector::Style::None;
        auto* bg = _node->AddComponent<platform::Image>();
        auto* text = _node->CreateChild("Message")->AddComponent<platform::Text>();
        _toast = _node->AddComponent<ToastMessageController>(effector, bg, text);
    }
    void TearDown() override {
        _node->DestroyImmediate();
        TreeFixture::TearDown();
    }
    // Runs frames up to `seconds` of game time since the start of the test.
    void RunTo(double seconds) {
        while (platform::Time::State().time + 1e-9 < _start + seconds) Step();
    }
    float Alpha() const { return _node->GetComponent<platform::CanvasGroup>()->alpha; }
    std::string Shown() const { return _toast->msgText()->text; }

    platform::NodePtr _node;
    ToastMessageController* _toast = nullptr;
    double _start = platform::Time::State().time;
};

enum class Look { FadingIn, Up, FadingOut, Gone };
Look LookOf(float alpha, bool leaving) {
    if (alpha <= 0) return Look::Gone;
    if (alpha >= 1) return Look::Up;
    return leaving ? Look::FadingOut : Look::FadingIn;
}

TEST_F(ToastTest, ATermOfZeroKeepsTheToastUpForTwoSecondsOfGameTime) {
    _start = platform::Time::State().time;
    _toast->Show("Saved", 0);
    EXPECT_EQ(Shown(), "Saved");
    struct Row {
        double at;
        Look look;
    };
    // The fade takes the effector's 0.2 s each way; the wait between is disableTerm (2 s).
    const std::vector<Row> rows = {
        {0.1, Look::FadingIn}, {0.3, Look::Up}, {2.1, Look::Up}, {2.3, Look::FadingOut}, {2.5, Look::Gone}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.at);
        RunTo(row.at);
        EXPECT_EQ(LookOf(Alpha(), row.at > 2.2), row.look) << "alpha " << Alpha();
    }
}

TEST_F(ToastTest, APausedGameHoldsTheToastUp) {
    _start = platform::Time::State().time;
    _toast->Show("Paused", 0.5f);
    RunTo(0.3);
    ASSERT_EQ(Alpha(), 1.0f);
    platform::Time::SetTimeScale(0.00001);
    Step(60 * 10);  // ten seconds of frames, next to no game time
    EXPECT_EQ(Alpha(), 1.0f);
    platform::Time::SetTimeScale(1.0);
    _start = platform::Time::State().time;
    RunTo(0.7);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(ToastTest, ANewMessageStartsOverAndEndsTheWaitOfTheOldOne) {
    _start = platform::Time::State().time;
    auto first = _toast->WaitForShow("First", 1.0f);
    RunTo(0.8);
    auto second = _toast->WaitForShow("Second", 1.0f);
    EXPECT_EQ(Shown(), "Second");
    RunTo(1.5);  // the first toast would be fading out by now
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(second.IsCompleted());
    RunTo(2.3);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(ToastTest, ForceShowAndHideAndColours) {
    _toast->ForceShow();
    EXPECT_EQ(Alpha(), 1.0f);
    _toast->ForceHide();
    EXPECT_EQ(Alpha(), 0.0f);
    _toast->SetBgColor(platform::Color::black());
    _toast->SetTextColor(platform::Color::FromRgb(0xFFD54F));
    EXPECT_EQ(_toast->contentBg()->color, platform::Color::black());
    EXPECT_EQ(_toast->msgText()->color, platform::Color::FromRgb(0xFFD54F));
}

}  // namespace
}  // namespace NavigationTest
