/*
 * Checks the components that size and place nodes: a grid that derives square cells from its
 * container, a panel anchored to the screen's safe area, a counterpart that reaches back out over
 * the insets, and a sprite scaled to an orthographic camera. Each is tested in two ways, by
 * calling its calculation or apply method directly and by stepping the loop so that it runs on its
 * own. The expected fractions are based on a 1080 × 1920 screen.
 */
#include <gtest/gtest.h>

#include "platform/core/ThreadServices.h"
#include "tests/vorbel.ui.runtime/WidgetTestSupport.h"
#include "vorbel.ui.runtime/Layout/CanvasSafeArea.h"
#include "vorbel.ui.runtime/Layout/DynamicGrid.h"
#include "vorbel.ui.runtime/Layout/SpriteAspectRatioFitter.h"

using namespace platform;
using namespace VorbelGames::UI;

namespace {

class LayoutTest : public ::testing::Test, public widget_test::WidgetFixture {
protected:
    void TearDown() override { platform::ThreadServices::ResetAll(); }
};

void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
}

}  // namespace

TEST_F(LayoutTest, DynamicGridFitsSquareCellsToTheShorterSide) {
    // A tie goes to the even neighbour: 92.5 becomes 92 and 0.5 becomes 0, where std::round would
    // give 93 and 1.
    for (auto [v, rounded] : std::vector<std::pair<float, float>>{
             {91.67f, 92}, {91.5f, 92}, {92.5f, 92}, {0.5f, 0}, {1.5f, 2}, {2.49f, 2}, {-1.5f, -2}})
        EXPECT_EQ(DynamicGrid::RoundHalfToEven(v), rounded) << v;

    auto& node = uitest::MakeNode(*canvas, "Board", {0, 0}, {600, 800});
    auto* layout = node.AddComponent<GridLayoutGroup>();
    for (int i = 0; i < 4; ++i) node.CreateChild("Cell" + std::to_string(i));
    auto* grid = node.AddComponent<DynamicGrid>();
    // Six cells and five gaps of 10 have to fit into the shorter side, whatever the number of
    // children; there are only four here.
    grid->Set();
    EXPECT_EQ(layout->cellSize, (Vector2{92, 92}));  // (600 − 5 × 10) / 6 = 91.67
    EXPECT_EQ(layout->spacing, (Vector2{10, 10}));
    loop.Step();
    EXPECT_EQ(node.GetChild(0)->Transform().size(), (Vector2{92, 92}));

    // A wider container: the height is the short side, less the padding remembered at Set.
    layout->padding = {0, 0, 15, 15};
    // Set has to run again after the padding changed; the new container size is picked up by the
    // next step without another call.
    grid->Set();
    node.Transform().sizeDelta = {900, 610};
    loop.Step();
    EXPECT_EQ(grid->cellSize, 88);  // (610 − 30 − 50) / 6 = 88.33
    EXPECT_EQ(layout->cellSize, (Vector2{88, 88}));
    EXPECT_EQ(grid->lastSize, (Vector2{900, 610}));
    // {1, 1} is a marker: it survives the step because the container still has the size kept in
    // lastSize.
    layout->cellSize = {1, 1};
    loop.Step();  // the same size: nothing recomputed
    EXPECT_EQ(layout->cellSize, (Vector2{1, 1}));
}

TEST_F(LayoutTest, CanvasSafeAreaAnchorsThePanelToTheSafeArea) {
    // The values are x, y, width and height in pixels, so the far corner is 30 + 1020 = 1050 and
    // 100 + 1700 = 1800.
    Screen::SetSafeArea({30, 100, 1020, 1700});
    auto& panel = uitest::MakeNode(*canvas, "SafeArea", {0, 0}, {0, 0});
    auto* safe = panel.AddComponent<CanvasSafeArea>();
    loop.Step();
    ExpectNear(panel.Transform().anchorMin, {30.0f / 1080, 100.0f / 1920});
    ExpectNear(panel.Transform().anchorMax, {1050.0f / 1080, 1800.0f / 1920});

    // The Test variant uses fixed numbers instead of the safe area set above. 2304 / 1920 is 1.2,
    // so the upper anchor lies beyond the parent's edge.
    safe->variant = CanvasSafeArea::Variant::Test;
    safe->Apply();
    ExpectNear(panel.Transform().anchorMin, {0, 102.0f / 1920});
    ExpectNear(panel.Transform().anchorMax, {1, 2304.0f / 1920});

    // In the landscape variant the anchors span the parent and the size carries the insets:
    // relative to the values set here, 100 less width, 20 less height and a position 10 higher.
    panel.Transform().sizeDelta = {500, 300};
    panel.Transform().anchoredPosition = {5, 5};
    safe->variant = CanvasSafeArea::Variant::LandscapeTest;
    safe->Apply();
    ExpectNear(panel.Transform().anchorMin, {0, 0});
    ExpectNear(panel.Transform().anchorMax, {1, 1});
    ExpectNear(panel.Transform().sizeDelta, {400, 280});
    ExpectNear(panel.Transform().anchoredPosition, {5, 15});
}

TEST_F(LayoutTest, CanvasSafeAreaIgnoreReachesPastTheInsets) {
    Screen::SetSafeArea({30, 100, 1020, 1700});
    // type is what the component recognises from anchors and pivot; nullopt means no stretch, and
    // the rect then stays as it was.
    struct Case {
        Vector2 anchorMin, anchorMax, pivot;
        std::optional<BaseFrame::CanvasSafeAreaIgnore::StretchType> type;
        Vector2 sizeDelta, anchoredPosition;
    };
    using ST = BaseFrame::CanvasSafeAreaIgnore::StretchType;
    // The insets used are 30 on the left and right and 100 at the bottom. Full takes the size {60,
    // 100} and moves down by 100 / 2, which pushes the bottom edge out by 100 and leaves the top
    // edge on the parent's. The second and third cases differ only in the pivot, which decides
    // whether Horizontal is recognised.
    const std::vector<Case> cases = {
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, ST::Full, {60, 100}, {0, -50}},
        {{0, 0}, {1, 0}, {0.5f, 0}, ST::Horizontal, {60, 40}, {7, 7}},
        {{0, 0}, {1, 0}, {0.5f, 0.5f}, std::nullopt, {10, 40}, {7, 7}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, std::nullopt, {10, 40}, {7, 7}},
    };
    for (const auto& c : cases) {
        // {7, 7} and {10, 40} act as markers: where a case expects them back, the component has
        // left that value alone.
        auto& node = uitest::MakeNode(*canvas, "Bar", {7, 7}, {10, 40});
        node.Transform().anchorMin = c.anchorMin;
        node.Transform().anchorMax = c.anchorMax;
        node.Transform().pivot = c.pivot;
        auto* ignore = node.AddComponent<BaseFrame::CanvasSafeAreaIgnore>();
        ignore->Reset();
        EXPECT_EQ(ignore->stretchType(), c.type);
        ExpectNear(node.Transform().sizeDelta, c.sizeDelta);
        ExpectNear(node.Transform().anchoredPosition, c.anchoredPosition);
    }
    auto& test = uitest::MakeNode(*canvas, "Test", {7, 7}, {10, 40});
    test.Transform().Stretch();
    auto* ignore = test.AddComponent<BaseFrame::CanvasSafeAreaIgnore>();
    // Has to be set before the step in which the component applies itself. The screen's own insets
    // would give {60, 100} instead.
    ignore->useTestValues = true;
    loop.Step();
    ExpectNear(test.Transform().sizeDelta, {100, 20});
    ExpectNear(test.Transform().anchoredPosition, {0, -10});
}

TEST_F(LayoutTest, SpriteAspectRatioFitterFitsOrCoversTheCamera) {
    using VorbelGames::TwoD::OrthographicCamera;
    using VorbelGames::TwoD::SpriteAspectRatioFitter;
    using Mode = SpriteAspectRatioFitter::AspectMode;
    // A 1080 × 1920 screen: aspect 0.5625. A 4 × 4 sprite: h = 2, w = 2 / 0.5625 = 3.56.
    EXPECT_NEAR(SpriteAspectRatioFitter::ScaleFor({4, 4}, {1080, 1920}, 5, Mode::FitInCamera),
                5 / (2 / 0.5625f), 1e-5f);
    // Fitting divides by the larger of h and w, 5 / 3.56 = 1.41; enveloping divides by the
    // smaller, 5 / 2 = 2.5.
    EXPECT_NEAR(SpriteAspectRatioFitter::ScaleFor({4, 4}, {1080, 1920}, 5, Mode::EnvelopeCamera), 2.5f,
                1e-5f);
    // A sprite without a size yields scale 0 instead of a division by zero.
    EXPECT_EQ(SpriteAspectRatioFitter::ScaleFor({0, 0}, {1080, 1920}, 5, Mode::FitInCamera), 0);

    auto camera = Node::Create("Camera");
    camera->AddComponent<OrthographicCamera>()->orthographicSize = 10;
    auto& sprite = uitest::MakeNode(*canvas, "Background", {0, 0}, {4, 8});
    auto* fitter = sprite.AddComponent<SpriteAspectRatioFitter>();
    fitter->aspectMode = Mode::EnvelopeCamera;
    loop.Step();  // Start: the camera is found by its tag
    EXPECT_NEAR(sprite.Transform().localScale.x, 10 / (2 / 0.5625f), 1e-4f);  // min(4, 3.56)
    EXPECT_EQ(sprite.Transform().localScale.x, sprite.Transform().localScale.y);
}
