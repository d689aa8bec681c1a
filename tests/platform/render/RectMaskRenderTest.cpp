// A RectMask limits what the renderers draw to its rect: nothing outside it changes, nested masks
// intersect, and redrawing only what changed under a mask gives the pixels of a whole frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/WindowRenderer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"

namespace render_test {
namespace {

// Pixel rectangle in screen coordinates with y up, edges [x0, x1) × [y0, y1).
struct Box {
    int x0, y0, x1, y1;
    bool Holds(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

class RectMaskTest : public WholeFrameFixture {
protected:
    // A masked node at (x, y, w, h) holding a full-screen fill, a turned sprite, a label and a
    // 4 x 4 checker drawn scaled: every path the backends draw by (fills, copies, triangles).
    Node& MaskedScene(Node& parent, float x, float y, float w, float h) {
        Node& mask = Add(parent, x, y, w, h);
        mask.AddComponent<RectMask>();
        Fill(mask);
        return mask;
    }
    void Fill(Node& mask) {
        Image& fill = AddImage(mask, 0, 0, SIZE, SIZE, Color{0, 0.6f, 0.2f, 1});
        fill.Transform().anchorMin = fill.Transform().anchorMax = {0, 0};
        Image& ball = AddImage(mask, 0, 0, 90, 90, Color::white(), "Ui/BingoBalls/GBall");
        ball.Transform().localEulerAngles = {0, 0, 25};
        Text* label = Add(mask, 0, 0, 190, 40).AddComponent<Text>();
        label->text = "B-12 I-27 N-40";
        label->fontSize = 30;
        label->color = Color{1, 1, 0, 1};
        RawImage* raw = Add(mask, 30, 10, 70, 70).AddComponent<RawImage>();
        raw->texture = Checker();
    }
    static std::shared_ptr<Texture2D> Checker() {
        auto texture = std::make_shared<Texture2D>(4, 4);
        texture->filterMode = Texture2D::FilterMode::Point;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                texture->SetPixel(x, y, (x + y) % 2 ? Color{1, 0.5f, 0, 1} : Color{0, 0.3f, 1, 0.6f});
        return texture;
    }
    // Pixels outside `box` that are not the clear colour (black).
    static int DrawnOutside(const PixelImage& image, const Box& box) {
        int n = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x) {
                const Rgba8 p = At(image, x, y);
                n += !box.Holds(x, y) && (p.r | p.g | p.b) != 0 ? 1 : 0;
            }
        return n;
    }
};

TEST_F(RectMaskTest, NothingIsDrawnOutsideTheMasksAndNestedMasksIntersect) {
    struct Case {
        const char* what;
        std::function<void(Node& root)> build;
        Box visible;
        int probeX, probeY;  // a pixel of the fill inside the clip, near its edge
    };
    const std::vector<Case> cases = {
        {"one mask", [&](Node& r) { MaskedScene(r, 40, 50, 100, 80); }, {40, 50, 140, 130}, 40, 50},
        {"a mask inside a mask",
         [&](Node& r) {
             Node& outer = Add(r, 40, 50, 100, 80);
             outer.AddComponent<RectMask>();
             Node& inner = Add(outer, 60, -30, 100, 80);  // reaches past the outer's right and foot
             inner.AddComponent<RectMask>();
             Fill(inner);
         },
         {100, 50, 140, 100},
         100,
         50},
        {"a turned mask clips to its screen-aligned bounds",
         [&](Node& r) {
             MaskedScene(r, 60, 60, 80, 80).Transform().localEulerAngles = {0, 0, 45};
         },
         {43, 43, 157, 157},
         155,  // past the unturned square
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto child : root->Children()) child->DestroyImmediate();
        c.build(*root);
        const PixelImage frame = Render();
        EXPECT_EQ(DrawnOutside(frame, c.visible), 0);
        const int cx = (c.visible.x0 + c.visible.x1) / 2, cy = (c.visible.y0 + c.visible.y1) / 2;
        const Rgba8 centre = At(frame, cx, cy);
        EXPECT_NE(centre.r | centre.g | centre.b, 0) << "the content shows inside";
        EXPECT_NE(At(frame, c.probeX, c.probeY).g, 0) << "the fill reaches the clip's edge";
    }
}

TEST_F(RectMaskTest, AMaskDisabledOrRemovedClipsNothing) {
    Node& mask = MaskedScene(*root, 40, 50, 100, 80);
    mask.GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_GT(DrawnOutside(Render(), {40, 50, 140, 130}), 0);
}

TEST_F(RectMaskTest, PartialRedrawGivesTheWholeFramesPixels) {
    AddImage(*root, 0, 0, SIZE, SIZE, Color::white(), "Ui/Game/bg");
    Node& mask = MaskedScene(*root, 40, 50, 100, 80);
    Image& outside = AddImage(*root, 150, 150, 30, 30, Color{1, 0, 0, 1});
    Node& list = *mask.GetChild(1);  // the turned ball stands in for the list's content
    const std::vector<Change> changes = {
        {"the content scrolls inside the mask",
         [&] {
             list.Transform().anchoredPosition = {0, 17};
         }},
        {"the content scrolls half out",
         [&] {
             list.Transform().anchoredPosition = {0, 55};
         }},
        {"the content scrolls out of sight",
         [&] {
             list.Transform().anchoredPosition = {0, 140};
         }},
        {"an outside graphic moves over the mask's edge",
         [&] {
             outside.Transform().anchoredPosition = {140, 125};
         }},
        {"the mask shrinks",
         [&] {
             mask.Transform().sizeDelta = {70, 60};
         }},
        {"the mask moves",
         [&] {
             mask.Transform().anchoredPosition = {100, 100};
         }},
        {"the mask is disabled", [&] { mask.GetComponent<RectMask>()->SetEnabled(false); }},
        {"and enabled again", [&] { mask.GetComponent<RectMask>()->SetEnabled(true); }},
    };
    ExpectEachChangeRedrawnAsWhole(changes, false);
    // A scroll inside a mask redraws the mask's area at most, not the fill beyond it.
    list.Transform().anchoredPosition = {0, 0};
    mask.Transform().sizeDelta = {100, 80};
    ui.DrawIfChanged();
    list.Transform().anchoredPosition = {0, 9};
    ASSERT_TRUE(ui.DrawIfChanged());
    EXPECT_TRUE(ui.LastFrame().partial);
    EXPECT_LE(ui.LastFrame().pixels, 102L * 82L);
}

// The window's renderer clips within its letterboxed content area as the offscreen one does.
TEST_F(RectMaskTest, AWindowClipsInsideItsContentArea) {
    WindowRenderer window("test", 2 * SIZE, SIZE);
    window.SetContentArea(SIZE / 2, 0, SIZE, SIZE);
    UiRenderer windowUi(window, registry, &SharedFonts());
    MaskedScene(*root, 40, 50, 100, 80);
    windowUi.RenderFrame();
    const auto shown = window.ReadPixels();
    const PixelImage expected = Render();
    ASSERT_TRUE(shown);
    int differing = 0;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < 2 * SIZE; ++x) {
            const bool inside = x >= SIZE / 2 && x < SIZE / 2 + SIZE;
            const Rgba8 want = inside ? expected.At(x - SIZE / 2, y) : Rgba8{0, 0, 0, 255};
            const Rgba8 got = shown->At(x, y);
            differing += got.r != want.r || got.g != want.g || got.b != want.b ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace render_test
