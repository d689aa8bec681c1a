/*
 * Checks how a RectTransform turns its anchors, pivot, anchored position and size delta into world
 * corners, and how a CanvasScaler relates canvas units to screen pixels. The tests build a small
 * node tree, write the transform fields directly, then read back corners, sizes or positions.
 * World coordinates are screen pixels with y growing upwards, so the centre of the default 1080 ×
 * 1920 screen is (540, 960). Several expected values rely on that default, so a screen size set by
 * one test must not outlive it.
 */
#include <gtest/gtest.h>

#include "platform/core/ThreadServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "tests/platform/ui/UiTestUtil.h"

using namespace platform;

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    // Runs after each test, including the one that changes the screen size.
    void TearDown() override { platform::ThreadServices::ResetAll(); }
};

// Compares each axis on its own to a thousandth of a pixel, which leaves room for float rounding
// in the rotated and scaled cases.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

struct PlacementCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // x and y are the lower-left corner, so a box hanging from the top edge has its height
    // subtracted from its y.
    Rect expectedWorld;  // in screen pixels of the unscaled 1080 × 1920 canvas
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRect) {
    // For "offset centre" the pivot lands at (540 - 130, 960 + 40) = (410, 1000), and half the
    // size back from it is (360, 975). For "top-left corner" the pivot is at (10, 1910) and the
    // box hangs 50 below it, giving y = 1860. With stretched anchors sizeDelta is added to the
    // span, so -100 leaves a width of 980.
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {490, 910, 100, 100}},
        {"offset centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {-130, 40},
         {100, 50},
         {360, 975, 100, 50}},
        {"bottom-left pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, {540, 960, 100, 100}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -20}, {50, 10, 980, 1900}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200}, {0, 0, 1080, 200}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 50}, {10, 1860, 50, 50}},
    };
    auto canvas = uitest::MakeCanvas();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto node = canvas->CreateChild(c.what);
        auto& rt = node->Transform();
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.anchoredPosition;
        rt.sizeDelta = c.sizeDelta;
        const auto corners = rt.GetWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right; with no rotation these two fix
        // the whole rectangle.
        ExpectNear(corners[0], {c.expectedWorld.x, c.expectedWorld.y});
        ExpectNear(corners[2],
                   {c.expectedWorld.x + c.expectedWorld.width, c.expectedWorld.y + c.expectedWorld.height});
    }
}

TEST_F(RectTransformTest, ScalerMapsTheReferenceCanvasToTheScreen) {
    Screen::SetSize(540, 960);
    auto canvas = uitest::MakeCanvas();
    canvas->AddComponent<CanvasScaler>();
    auto node = canvas->CreateChild("Full");
    node->Transform().Stretch();
    // The size stays in canvas units while the corners are in pixels: a scale of 0.5 maps 1080 ×
    // 1920 units onto 540 × 960 pixels.
    EXPECT_EQ(node->Transform().size(), (Vector2{1080, 1920}));
    const auto corners = node->Transform().GetWorldCorners();
    ExpectNear(corners[0], {0, 0});
    ExpectNear(corners[2], {540, 960});

    // A wider window keeps the whole reference area on screen (Expand) and widens the canvas.
    Screen::SetSize(1280, 960);
    // The smaller ratio wins: 1280 / 1080 is about 1.19 and 960 / 1920 is 0.5. Dividing the window
    // by 0.5 gives a canvas of 2560 × 1920 units.
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), 0.5f, 1e-6f);
    EXPECT_NEAR(node->Transform().size().x, 2560, 1e-3f);
    EXPECT_NEAR(node->Transform().size().y, 1920, 1e-3f);
}

TEST_F(RectTransformTest, MatchWidthOrHeightBlendsInLogSpace) {
    CanvasScaler scaler;
    scaler.screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    // The width ratio is 2 and the height ratio 0.5, so their base-2 logarithms are 1 and -1 and
    // average to 0, a scale of 1. A linear average would give 1.25.
    scaler.matchWidthOrHeight = 0.5f;
    // Twice as wide, half as tall: the blend is 1.
    EXPECT_NEAR(scaler.ComputeScaleFactor({2160, 960}), 1.0f, 1e-5f);
    // At 0 just the width counts: 2160 / 1080 = 2.
    scaler.matchWidthOrHeight = 0;
    EXPECT_NEAR(scaler.ComputeScaleFactor({2160, 960}), 2.0f, 1e-5f);
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    // In this mode the configured factor comes back whatever the screen size, hence the exact
    // comparison.
    scaler.scaleFactor = 3;
    EXPECT_EQ(scaler.ComputeScaleFactor({2160, 960}), 3.0f);
}

TEST_F(RectTransformTest, RotationAndScaleTurnTheCornersAboutThePivot) {
    auto canvas = uitest::MakeCanvas();
    auto& node = uitest::MakeNode(*canvas, "Turned", {0, 0}, {200, 100});
    node.Transform().localEulerAngles.z = 90;
    node.Transform().localScale = {2, 1, 1};
    // Local (100, 50) (top-right) → scaled (200, 50) → turned 90° ccw (-50, 200) → screen.
    const auto corners = node.Transform().GetWorldCorners();
    ExpectNear(corners[2], {540 - 50, 960 + 200});
    // The pivot is the fixed point of rotation and scale, so the position stays at the screen
    // centre.
    ExpectNear(node.Transform().position(), {540, 960});
}

TEST_F(RectTransformTest, PositionsRoundTripThroughParents) {
    auto canvas = uitest::MakeCanvas();
    auto& parent = uitest::MakeNode(*canvas, "Parent", {100, 100}, {400, 400});
    // Scale and rotation on the parent mean that setting a world position has to undo both.
    parent.Transform().localScale = {0.5f, 0.5f, 1};
    parent.Transform().localEulerAngles.z = 30;
    auto& child = uitest::MakeNode(parent, "Child", {0, 0}, {10, 10});
    // Anchoring to the parent's lower-right corner puts the anchor away from the parent's centre,
    // so a setter that forgot the anchor offset would miss the target.
    child.Transform().anchorMin = child.Transform().anchorMax = {1, 0};

    child.Transform().SetPosition({700, 500});
    ExpectNear(child.Transform().position(), {700, 500});

    child.Transform().SetLocalPosition({-20, 30, 0});
    ExpectNear(child.Transform().localPosition().xy(), {-20, 30});

    // Keeping the world position across a reparent.
    const Vector2 before = child.Transform().position();
    // The position has to be read before this call, because the new parent has neither the old
    // scale nor the old rotation.
    child.SetParent(canvas.get(), true);
    ExpectNear(child.Transform().position(), before);
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsAccountsForTheAnchorSpan) {
    auto canvas = uitest::MakeCanvas();
    auto node = canvas->CreateChild("Bar");
    auto& rt = node->Transform();
    rt.anchorMin = {0.25f, 0.5f};
    rt.anchorMax = {0.75f, 0.5f};
    // The anchors span half of 1080, which is 540, and the width is that span plus sizeDelta.x, so
    // a width of 600 is stored as 60.
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
    EXPECT_NEAR(rt.sizeDelta.x, 600 - 540, 1e-4f);
    EXPECT_NEAR(rt.size().x, 600, 1e-4f);
}

TEST_F(RectTransformTest, ARootCanvasCoversTheScreenWhereverItSits) {
    auto holder = Node::Create("Holder");
    holder->Transform().anchoredPosition = {1000, 1000};
    auto canvasNode = holder->CreateChild("Canvas");
    canvasNode->AddComponent<Canvas>();
    auto& child = uitest::MakeNode(*canvasNode, "Child", {0, 0}, {100, 100});
    // The holder's offset of (1000, 1000) does not reach the child: a root canvas takes its
    // placement from the screen and not from its parent.
    ExpectNear(child.Transform().position(), {540, 960});
}
