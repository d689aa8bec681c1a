// Redrawing only what changed gives the pixels of a whole frame: one renderer redraws the areas
// that changed, a second draws every frame whole, both over the same tree, through a sequence of
// changes that move, hide, recolour, reorder, rotate, rescale and retext graphics that overlap.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace render_test {
namespace {

using PartialRedrawTest = WholeFrameFixture;

// A 4 x 4 texture drawn at 46 x 46: a scaled copy, which must never be cut by an area.
std::shared_ptr<Texture2D> Checker() {
    auto texture = std::make_shared<Texture2D>(4, 4);
    texture->filterMode = Texture2D::FilterMode::Point;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, (x + y) % 2 ? Color{1, 0.5f, 0, 1} : Color{0, 0.3f, 1, 0.6f});
    return texture;
}

TEST_F(PartialRedrawTest, GivesTheSamePixelsAsAWholeFrameAfterEveryChange) {
    AddImage(*root, 0, 0, SIZE, SIZE, Color::white(), "Ui/Game/bg");
    Image& ball = AddImage(*root, 20, 20, 60, 60, Color::white(), "Ui/BingoBalls/BBall");
    Image& glass = AddImage(*root, 50, 40, 70, 50, Color{0.2f, 1, 0.4f, 0.5f}, "Ui/Common/rounded");
    Image& bar = AddImage(*root, 110, 120, 70, 16, Color{1, 0.2f, 0.2f, 0.8f});
    Image& timer = AddImage(*root, 130, 20, 50, 50, Color::white(), "Ui/Game/ball_timer_fill");
    timer.type = Image::Type::Filled;
    timer.fillMethod = Image::FillMethod::Radial360;
    timer.fillAmount = 0.7f;
    Image& stretched = AddImage(*root, 10, 120, 50, 40, Color::white(), "Ui/Common/btn_green");
    stretched.Transform().localScale = {1.13f, 0.91f, 1};  // between two snapped sizes: a scaled copy
    RawImage* raw = Add(*root, 120, 150, 46, 46).AddComponent<RawImage>();
    raw->texture = Checker();
    Node& group = Add(*root, 60, 150, 80, 40);
    auto* fade = group.AddComponent<CanvasGroup>();
    Text* label = Add(group, 0, 0, 80, 40).AddComponent<Text>();
    label->text = "B-12";
    label->fontSize = 24;
    label->color = Color{1, 1, 0, 1};
    label->alignment = TextAnchor::MiddleCenter;

    const std::vector<Change> changes = {
        {"a ball moves under the glass",
         [&] {
             ball.Transform().anchoredPosition = ball.Transform().anchoredPosition + Vector2{25, 8};
         }},
        {"the glass turns",
         [&] {
             glass.Transform().localEulerAngles = {0, 0, 17};
         }},
        {"the glass fades", [&] { glass.color.a = 0.25f; }},
        {"the ball goes over the glass", [&] { ball.GetNode().SetAsLastSibling(); }},
        {"the bar hides", [&] { bar.GetNode().SetActive(false); }},
        {"the timer runs down", [&] { timer.fillAmount = 0.35f; }},
        {"the label changes", [&] { label->text = "<color=#00FFFF>O-75</color>"; }},
        {"the label's group fades", [&] { fade->alpha = 0.5f; }},
        {"the bar comes back, turned, over the timer",
         [&] {
             bar.GetNode().SetActive(true);
             bar.Transform().localEulerAngles = {0, 0, -30};
             bar.Transform().anchoredPosition = {150, 60};
         }},
        {"a change cuts the scaled button",
         [&] {
             ball.Transform().anchoredPosition = {40, 140};
         }},
        {"the checker slides half off the screen",
         [&] {
             raw->Transform().anchoredPosition = {190, 170};
         }},
        {"two changes far apart",
         [&] {
             timer.fillAmount = 0.9f;
             stretched.color = Color{1, 1, 1, 0.7f};
         }},
        {"the glass goes", [&] { glass.GetNode().DestroyImmediate(); }},
    };
    ExpectEachChangeRedrawnAsWhole(changes, true);
    EXPECT_FALSE(ui.DrawIfChanged()) << "nothing changed";
}

TEST_F(PartialRedrawTest, AScaledCopyIsRedrawnWholeOrNotAtAll) {
    RawImage* raw = Add(*root, 40, 40, 120, 120).AddComponent<RawImage>();
    raw->texture = Checker();
    Image& dot = AddImage(*root, 90, 90, 8, 8, Color{1, 1, 1, 1});
    ui.DrawIfChanged();
    dot.Transform().anchoredPosition = dot.Transform().anchoredPosition + Vector2{3, 0};
    ASSERT_TRUE(ui.DrawIfChanged());
    whole.RenderFrame();
    EXPECT_EQ(ui.LastFrame().pixels, 122L * 122L) << "the area grew to the copy's bounds";
    EXPECT_TRUE(*renderer.ReadPixels() == *wholeRenderer.ReadPixels());
}

TEST_F(PartialRedrawTest, LargeChangesAndTheClearColourDrawWholeFrames) {
    Image& panel = AddImage(*root, 0, 0, SIZE, SIZE, Color{0, 0, 1, 1});
    ui.DrawIfChanged();
    panel.color = Color{1, 0, 0, 1};
    ASSERT_TRUE(ui.DrawIfChanged());
    EXPECT_FALSE(ui.LastFrame().partial) << "the whole screen changed";
    panel.Transform().sizeDelta = {20, 20};
    ASSERT_TRUE(ui.DrawIfChanged());
    EXPECT_FALSE(ui.LastFrame().partial) << "what the panel uncovered is most of the screen";
    ASSERT_TRUE(ui.DrawIfChanged(Color{0, 1, 0, 1}));
    EXPECT_FALSE(ui.LastFrame().partial) << "a new clear colour";
    whole.RenderFrame(Color{0, 1, 0, 1});
    EXPECT_TRUE(*renderer.ReadPixels() == *wholeRenderer.ReadPixels());
}

// The window's software renderer keeps its surface from frame to frame; partial frames stay inside
// the letterboxed content area and leave the bars alone.
TEST_F(PartialRedrawTest, AWindowRedrawsPartOfItsContentAreaOnly) {
    WindowRenderer window("test", 2 * SIZE, SIZE);
    ASSERT_TRUE(window.KeepsFrame()) << "the dummy driver draws in software";
    window.SetContentArea(SIZE / 2, 0, SIZE, SIZE);
    UiRenderer windowUi(window, registry, &SharedFonts());
    AddImage(*root, 0, 0, SIZE, SIZE, Color::white(), "Ui/Game/bg");
    Image& ball = AddImage(*root, 30, 30, 50, 50, Color::white(), "Ui/BingoBalls/OBall");
    ball.Transform().localEulerAngles = {0, 0, 20};
    windowUi.DrawIfChanged();
    for (const Vector2 to : {Vector2{120, 60}, Vector2{178, 100}, Vector2{10, 150}}) {
        ball.Transform().anchoredPosition = to;
        ASSERT_TRUE(windowUi.DrawIfChanged());
        EXPECT_TRUE(windowUi.LastFrame().partial);
        whole.RenderFrame();
        const auto shown = window.ReadPixels();
        const auto expected = wholeRenderer.ReadPixels();
        ASSERT_TRUE(shown && expected);
        int differing = 0;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < 2 * SIZE; ++x) {
                const bool inside = x >= SIZE / 2 && x < SIZE / 2 + SIZE;
                const Rgba8 want = inside ? expected->At(x - SIZE / 2, y) : Rgba8{0, 0, 0, 255};
                const Rgba8 got = shown->At(x, y);
                differing += got.r != want.r || got.g != want.g || got.b != want.b ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << "ball at " << to.x << ", " << to.y;
    }
}

}  // namespace
}  // namespace render_test
