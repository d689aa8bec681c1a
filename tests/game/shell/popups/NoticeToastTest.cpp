// The notice strip: on top, for its time in real seconds whatever the game's time does, and
// replaced by the next notice.
#include <gtest/gtest.h>

#include "game/shell/popups/NoticeToast.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace {

TEST(NoticeToastTest, StaysItsRealSecondsAndTheNextNoticeStartsOver) {
    platform::HeadlessLoop loop;
    platform::UiSystem ui(loop.Loop());
    platform::NodePtr root = NoticeToast::Create();
    auto& toast = *root->GetComponent<NoticeToast>();
    EXPECT_GT(root->GetComponent<platform::Canvas>()->sortingOrder, 1000);  // over the platform's screen
    EXPECT_FALSE(toast.IsShowing());

    loop.Loop().GetTime().timeScale = 0.00001;  // the game's time held, as in the pause popup
    toast.Show("first");
    const long framesPerSecond = 60;
    loop.Step(2 * framesPerSecond);
    EXPECT_TRUE(toast.IsShowing());
    toast.Show("second");
    loop.Step(static_cast<long>(NoticeToast::SHOW_SECONDS * framesPerSecond) - 5);
    EXPECT_TRUE(toast.IsShowing());
    EXPECT_EQ(toast.Shown(), "second");
    loop.Step(10);
    EXPECT_FALSE(toast.IsShowing());
    EXPECT_EQ(toast.SecondsLeft(), 0);
    loop.Loop().GetTime().timeScale = 1;
    root->DestroyImmediate();
}

}  // namespace
