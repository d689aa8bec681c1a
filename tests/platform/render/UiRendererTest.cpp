/*
 * Draws small node trees and probes the pixels of the finished frame. A test adds images, text or
 * canvases, Render draws them and returns the picture, and renderer.Stats() shows what the drawing
 * cost in frames, draw calls and textures. At(frame, x, y) counts y from the bottom, as the nodes
 * do, while frame.At counts it from the top, so loops that check positions convert with SIZE - 1 -
 * y. The last tests cover when a frame is drawn at all: from a loop only after a change, through
 * Render each time.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace render_test {
namespace {

using UiRendererTest = RenderFixture;

TEST_F(UiRendererTest, HorizontalFillOfHalfCoversTheLeftHalfExactly) {
    for (const std::string sprite : {"", "Ui/Common/rounded"}) {
        SCOPED_TRACE(sprite.empty() ? "plain" : sprite);
        Image& image = AddImage(*root, 0, 0, SIZE, SIZE, Color{1, 0, 0, 1}, sprite);
        // A square sprite painted at full size; the corners' rounding stays out of the probed band.
        image.type = Image::Type::Filled;
        image.fillMethod = Image::FillMethod::Horizontal;
        image.fillAmount = 0.5f;
        const PixelImage frame = Render();
        // Half of 200 columns is 0 to 99, so 99 is the last one covered and 100 the first left
        // black.
        for (int y = 40; y < 160; y += 10) {
            EXPECT_TRUE(IsColor(At(frame, 99, y), 255, 0, 0)) << "y " << y;
            EXPECT_TRUE(IsColor(At(frame, 100, y), 0, 0, 0)) << "y " << y;
            EXPECT_TRUE(IsColor(At(frame, 60, y), 255, 0, 0)) << "y " << y;
        }
        image.GetNode().DestroyImmediate();
    }
}

TEST_F(UiRendererTest, FillKindsCoverTheirShare) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        int x, y;    // a pixel that must be covered
        int ox, oy;  // one that must not
    };
    // In a square of 200, a quarter from the top covers y 150 to 200. The radial fills turn
    // clockwise: the quarter of Radial360 is the upper right, Radial90 from the bottom left covers
    // the half above the diagonal, where y is greater than x, and Radial180 covers the left half,
    // as seen from the middle of the lower edge.
    const Case cases[] = {
        {Image::FillMethod::Vertical, static_cast<int>(Image::OriginVertical::Top), 0.25f, 100, 180, 100,
         140},
        {Image::FillMethod::Radial360, static_cast<int>(Image::Origin360::Top), 0.25f, 150, 150, 50,
         150},  // clockwise from 12 o'clock
        {Image::FillMethod::Radial90, static_cast<int>(Image::Origin90::BottomLeft), 0.5f, 40, 150, 150, 40},
        {Image::FillMethod::Radial180, static_cast<int>(Image::Origin180::Bottom), 0.5f, 40, 60, 160, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        Image& image = AddImage(*root, 0, 0, SIZE, SIZE, Color::white());
        image.type = Image::Type::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        const PixelImage frame = Render();
        EXPECT_TRUE(IsColor(At(frame, c.x, c.y), 255, 255, 255));
        EXPECT_TRUE(IsColor(At(frame, c.ox, c.oy), 0, 0, 0));
        const int covered = CountPixels(frame, [](Rgba8 p) { return p.r > 128; });
        // A quarter of 40,000 is 10,000 pixels; the 600 of slack leaves room for the edges of the
        // shapes.
        EXPECT_NEAR(covered, SIZE * SIZE * c.amount, SIZE * 3) << "about the filled share of the square";
        image.GetNode().DestroyImmediate();
    }
}

TEST_F(UiRendererTest, CanvasGroupAlphaMultipliesDownAndZeroDrawsNothing) {
    Node& outer = Add(*root, 0, 0, SIZE, SIZE);
    auto* outerGroup = outer.AddComponent<CanvasGroup>();
    outerGroup->alpha = 0.5f;
    Node& inner = Add(outer, 0, 0, SIZE, SIZE);
    inner.AddComponent<CanvasGroup>()->alpha = 0.5f;
    AddImage(inner, 0, 0, SIZE, SIZE, Color::white(), "Ui/Common/rounded");
    PixelImage frame = Render();
    EXPECT_TRUE(IsColor(At(frame, 100, 100), 64, 64, 64, 3)) << "0.5 x 0.5 of white over black";

    outerGroup->alpha = 0;
    // Against a blue background with no tolerance even a faint trace of the image would show. Zero
    // draw calls mean that the hidden subtree is skipped, not drawn transparent.
    frame = Render(Color{0, 0, 1, 1});
    EXPECT_EQ(CountPixels(frame, [](Rgba8 p) { return !IsColor(p, 0, 0, 255, 0); }), 0);
    EXPECT_EQ(renderer.Stats().drawCalls, 0);
}

TEST_F(UiRendererTest, RotationAndScaleMoveTheCoveredPixels) {
    // The bar covers x 50 to 150 and y 90 to 110, centred on (100, 100). Turned by 90 degrees it
    // covers x 90 to 110 and y 50 to 150, so the two probes swap their results.
    Image& bar = AddImage(*root, 50, 90, 100, 20, Color{0, 1, 0, 1});
    PixelImage frame = Render();
    EXPECT_TRUE(IsColor(At(frame, 140, 100), 0, 255, 0));
    EXPECT_TRUE(IsColor(At(frame, 100, 140), 0, 0, 0));

    bar.Transform().localEulerAngles = {0, 0, 90};  // about its centre: now upright
    frame = Render();
    EXPECT_TRUE(IsColor(At(frame, 100, 140), 0, 255, 0));
    EXPECT_TRUE(IsColor(At(frame, 140, 100), 0, 0, 0));

    bar.Transform().localEulerAngles = {0, 0, 45};
    frame = Render();
    // (125, 125) is about 35 from the centre along the bar, within its half length of 50; (125,
    // 75) is as far across it, beyond its half height of 10.
    EXPECT_TRUE(IsColor(At(frame, 125, 125), 0, 255, 0)) << "on the diagonal";
    EXPECT_TRUE(IsColor(At(frame, 125, 75), 0, 0, 0)) << "off it";

    bar.Transform().localEulerAngles = {};
    // Scaling about the centre leaves x 75 to 125.
    bar.Transform().localScale = {0.5f, 1, 1};
    frame = Render();
    EXPECT_TRUE(IsColor(At(frame, 120, 100), 0, 255, 0));
    EXPECT_TRUE(IsColor(At(frame, 130, 100), 0, 0, 0));
}

TEST_F(UiRendererTest, CanvasSortOrderThenHierarchyDecidesWhatIsOnTop) {
    // Not a child of root, so this test has to destroy it itself at the end.
    NodePtr front = Node::Create("Front");
    front->AddComponent<Canvas>()->sortingOrder = 5;
    AddImage(*front, 100, 0, 50, SIZE, Color{1, 0, 0, 1});
    // Drawn later in the tree but in a canvas that sorts below.
    AddImage(*root, 0, 0, SIZE, SIZE, Color{0, 0, 1, 1});
    AddImage(*root, 50, 0, SIZE, SIZE, Color{0, 1, 0, 1});
    const PixelImage frame = Render();
    // Blue starts at 0, green at 50, and red covers only 100 to 150, so each probe column meets a
    // different stack: at 170 red has ended and green is on top again.
    EXPECT_TRUE(IsColor(At(frame, 20, 100), 0, 0, 255));
    EXPECT_TRUE(IsColor(At(frame, 60, 100), 0, 255, 0)) << "a later sibling over an earlier one";
    EXPECT_TRUE(IsColor(At(frame, 120, 100), 255, 0, 0)) << "a higher sorting order over both";
    EXPECT_TRUE(IsColor(At(frame, 170, 100), 0, 255, 0));
    front->DestroyImmediate();
}

TEST_F(UiRendererTest, TextDrawsLatinAndHangulInItsColoursAndAlignment) {
    if (!SharedFonts().HasFonts()) GTEST_SKIP() << "NanumGothic is not installed";
    Text* label = Add(*root, 0, 0, SIZE, 60).AddComponent<Text>();
    label->text = "<color=#FF0000>가나</color><color=#0000FF>AB</color>";
    label->fontSize = 40;
    label->alignment = TextAnchor::MiddleCenter;
    PixelImage frame = Render();
    double redX = 0, blueX = 0;
    int red = 0, blue = 0;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const Rgba8 p = frame.At(x, y);
            // The thresholds skip soft glyph edges; the sums give the mean column of each colour,
            // and so the order of the runs.
            if (p.r > 128 && p.b < 64) redX += x, ++red;
            if (p.b > 128 && p.r < 64) blueX += x, ++blue;
            // y is turned to count from the bottom: the label's rect ends at 60, with 2 pixels
            // allowed for overshoot.
            EXPECT_FALSE(SIZE - 1 - y > 62 && (p.r > 0 || p.b > 0))
                << "drawn outside its rect at " << x << "," << y;
        }
    }
    ASSERT_GT(red, 50);
    ASSERT_GT(blue, 50);
    EXPECT_LT(redX / red, blueX / blue) << "Hangul run before the Latin run";
    // This is a mean over lit pixels, not the middle of the line, and the two scripts differ in
    // density, so it may be 15 off.
    const double centre = (redX + blueX) / (red + blue);
    EXPECT_NEAR(centre, SIZE / 2.0, 15);

    label->alignment = TextAnchor::MiddleRight;
    frame = Render();
    // Blue is the last run, so its rightmost pixel marks the end of the line.
    int rightmost = 0;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            if (frame.At(x, y).b > 128) rightmost = std::max(rightmost, x);
    EXPECT_GE(rightmost, SIZE - 8);
}

TEST_F(UiRendererTest, BestFitShrinksALabelIntoItsRect) {
    if (!SharedFonts().HasFonts()) GTEST_SKIP() << "NanumGothic is not installed";
    Text* label = Add(*root, 20, 80, 160, 40).AddComponent<Text>();
    label->text = "빙고 BINGO";
    label->fontSize = 80;
    // Overflow in both directions lets the 80-unit text leave its rect, so the first count proves
    // that best fit has something to shrink.
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    label->verticalOverflow = VerticalWrapMode::Overflow;
    label->alignment = TextAnchor::MiddleCenter;
    auto outside = [](const PixelImage& frame) {
        int n = 0;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                const int yUp = SIZE - 1 - y;
                // The rect is x 20 to 180 and y 80 to 120, widened by one pixel for soft edges.
                const bool in = x >= 19 && x <= 181 && yUp >= 79 && yUp <= 121;
                n += !in && frame.At(x, y).r > 64 ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(outside(Render()), 100) << "80 units do not fit a 160 x 40 rect";
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 8;
    label->resizeTextMaxSize = 80;
    const PixelImage fitted = Render();
    EXPECT_EQ(outside(fitted), 0);
    EXPECT_GT(CountPixels(fitted, [](Rgba8 p) { return p.r > 128; }), 200) << "and still drawn";
}

TEST_F(UiRendererTest, RawImageShowsItsTextureRightWayUpAndFollowsItsVersion) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->filterMode = Texture2D::FilterMode::Point;
    texture->SetPixel(0, 0, Color{1, 0, 0, 1});  // bottom row
    texture->SetPixel(1, 0, Color{1, 0, 0, 1});
    texture->SetPixel(0, 1, Color{0, 0, 1, 1});  // top row
    texture->SetPixel(1, 1, Color{0, 0, 1, 1});
    RawImage* raw = Add(*root, 0, 0, SIZE, SIZE).AddComponent<RawImage>();
    raw->texture = texture;
    PixelImage frame = Render();
    EXPECT_TRUE(IsColor(At(frame, 100, 20), 255, 0, 0));
    EXPECT_TRUE(IsColor(At(frame, 100, 180), 0, 0, 255));

    // A new picture of the same size (a video's next frame) goes into the same texture.
    const long created = renderer.Stats().texturesCreated;
    texture->SetPixel(0, 1, Color{0, 1, 0, 1});
    texture->SetPixel(1, 1, Color{0, 1, 0, 1});
    // Raised after the pixels are written; the version marks the picture as new, so the renderer
    // uploads it again.
    ++texture->version;
    frame = Render();
    EXPECT_TRUE(IsColor(At(frame, 100, 180), 0, 255, 0));
    EXPECT_EQ(renderer.Stats().texturesCreated, created);
    const long alive = renderer.Stats().texturesAlive;
    // Another size needs a texture of its own, in place of the old one.
    *texture = Texture2D(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color{1, 1, 0, 1});
    texture->version = 7;
    frame = Render();
    EXPECT_TRUE(IsColor(At(frame, 100, 100), 255, 255, 0));
    EXPECT_EQ(renderer.Stats().texturesCreated, created + 1);
    EXPECT_EQ(renderer.Stats().texturesAlive, alive);
}

TEST_F(UiRendererTest, UnknownSpriteDrawsTheCheckerAndWarnsOnce) {
    CapturedLog log;
    AddImage(*root, 0, 0, SIZE, SIZE, Color::white(), "Ui/Nowhere/missing");
    AddImage(*root, 0, 0, 50, 50, Color::white(), "Ui/Nowhere/missing");
    PixelImage frame = Render();
    frame = Render();
    EXPECT_GT(CountPixels(frame, [](Rgba8 p) { return IsColor(p, 255, 0, 255); }), SIZE * SIZE / 4);
    EXPECT_GT(CountPixels(frame, [](Rgba8 p) { return IsColor(p, 0, 0, 0); }), SIZE * SIZE / 4);
    EXPECT_EQ(log.Count("Ui/Nowhere/missing"), 1);
    EXPECT_EQ(log.Count("[SpriteRegistry]"), 1);
}

TEST_F(UiRendererTest, DrawsFromTheLoopsRenderPhaseOnlyWhenTheFrameChanges) {
    HeadlessLoop headless;
    Image& image = AddImage(*root, 0, 0, SIZE, SIZE, Color{1, 1, 0, 1});
    {
        // The subscription lives in this block; leaving it ends the drawing, which the last check
        // relies on.
        Subscription drawing = ui.DrawEachFrame(headless.Loop());
        headless.Step(3);
        EXPECT_EQ(renderer.Stats().frames, 1) << "a still tree is drawn once";
        EXPECT_TRUE(IsColor(At(*renderer.ReadPixels(), 10, 10), 255, 255, 0));

        struct Change {
            const char* what;
            std::function<void()> make;
        };
        // The order matters: hidden comes before shown again, so each of the two really alters the
        // frame. The shift of 3 still leaves (10, 10) covered for the colour check after the loop.
        const std::vector<Change> changes = {
            {"colour",
             [&] {
                 image.color = Color{0, 1, 1, 1};
             }},
            {"position",
             [&] {
                 image.GetNode().Transform().anchoredPosition = {3, 0};
             }},
            {"hidden", [&] { image.GetNode().SetActive(false); }},
            {"shown again", [&] { image.GetNode().SetActive(true); }},
            {"window uncovered", [&] { ui.Invalidate(); }},
        };
        long frames = renderer.Stats().frames;
        for (const Change& c : changes) {
            c.make();
            // The first step has to draw the change and the second has to find nothing new; two
            // frames would mean the change was not remembered as drawn.
            headless.Step(2);
            EXPECT_EQ(renderer.Stats().frames, frames + 1) << c.what << ": drawn once, then left alone";
            frames = renderer.Stats().frames;
        }
        EXPECT_TRUE(IsColor(At(*renderer.ReadPixels(), 10, 10), 0, 255, 255));
    }
    const long frames = renderer.Stats().frames;
    image.color = Color::white();
    headless.Step(2);
    EXPECT_EQ(renderer.Stats().frames, frames) << "no frames after the subscription ends";
}

TEST_F(UiRendererTest, RenderFrameAlwaysDraws) {
    AddImage(*root, 0, 0, SIZE, SIZE, Color{1, 0, 0, 1});
    Render();
    Render();
    EXPECT_EQ(renderer.Stats().frames, 2) << "pictures are taken whether or not the tree moved";
    // Render also records the tree as drawn, so DrawIfChanged finds nothing to do.
    EXPECT_FALSE(ui.DrawIfChanged()) << "and the window then already shows that frame";
}

}  // namespace
}  // namespace render_test
