// The game's 9:16 screen in a window of any shape, and the window's default size.
#include "app/bingo/Letterbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

TEST(LetterboxTest, TheGameIsTheLargestCentred9By16Box) {
    struct Case {
        int w, h;
        WindowBox expected;
    };
    const std::vector<Case> cases = {
        {540, 960, {0, 0, 540, 960}},     // exactly 9:16
        {1366, 728, {478, 0, 410, 728}},  // landscape: bars left and right
        {540, 1200, {0, 120, 540, 960}},  // taller: bars above and below
        {541, 960, {0, 0, 540, 960}},     // an odd point of slack goes to the right
        {1, 1, {0, 0, 1, 1}},             // never empty
        {0, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitLetterbox(c.w, c.h), c.expected) << c.w << " x " << c.h;
}

TEST(LetterboxTest, WindowPointsMapOntoTheGameScreenThroughTheBox) {
    const WindowBox box = FitLetterbox(1366, 728);  // {478, 0, 410, 728}
    // The box's corners and centre, window (y down) to game (y up); bars fall outside 0..width.
    EXPECT_EQ(WindowToGame(box, 478, 0), (platform::Vector2{0, 728}));
    EXPECT_EQ(WindowToGame(box, 888, 728), (platform::Vector2{410, 0}));
    EXPECT_EQ(WindowToGame(box, 683, 364), (platform::Vector2{205, 364}));
    EXPECT_LT(WindowToGame(box, 100, 364).x, 0);
    // On a high-density display the same box covers twice the pixels.
    EXPECT_EQ(ScaleBox(box, 1366, 728, 2732, 1456), (WindowBox{956, 0, 820, 1456}));
}

TEST(LetterboxTest, TheDefaultWindowFitsTheUsableAreaAt9By16) {
    // A 1366 x 768 screen with a 40-point panel at the bottom.
    const WindowBox usable{0, 0, 1366, 728};
    const WindowBox box = DefaultWindowBox(usable);
    EXPECT_NEAR(static_cast<double>(box.width) / box.height, 9.0 / 16.0, 0.005);
    EXPECT_LE(box.height, usable.height * 9 / 10);
    EXPECT_GE(box.height, usable.height * 8 / 10);
    EXPECT_GE(box.y, usable.y);
    EXPECT_LE(box.y + box.height, usable.y + usable.height);
    EXPECT_EQ(box.x, (usable.width - box.width) / 2);
    // A usable area that starts below a top panel, on a second display.
    const WindowBox offset = DefaultWindowBox({1920, 27, 1080, 1893});
    EXPECT_GE(offset.y, 27);
    EXPECT_GE(offset.x, 1920);
    // A narrow, tall area: the width decides.
    const WindowBox narrow = DefaultWindowBox({0, 0, 400, 2000});
    EXPECT_EQ(narrow.width, 360);
    EXPECT_EQ(narrow.height, 640);
    // A side given on the command line fixes the window; the other follows at 9:16.
    EXPECT_EQ(DefaultWindowBox(usable, 360).height, 640);
    EXPECT_EQ(DefaultWindowBox(usable, 0, 960).width, 540);
    EXPECT_EQ(DefaultWindowBox(usable, 500, 500).height, 500);
}

}  // namespace
}  // namespace app
