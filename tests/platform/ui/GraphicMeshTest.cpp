/*
 * Builds the meshes of images and inspects their vertices directly, without drawing anything.
 * Fills are judged by the area they cover and where its centre lies, so the tests do not depend on
 * how a shape is cut into triangles. Positions are relative to the pivot at the centre of the
 * rect, with y going up. Sprite sizes and borders come from a provider that a test sets before
 * building, and the thread's services are reset after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/ThreadServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/SpriteMetrics.h"
#include "tests/platform/ui/UiTestUtil.h"

using namespace platform;

namespace {

// Covered area and centroid of a mesh, to check fills by what they cover.
struct Coverage {
    double area = 0;
    Vector2 centroid;
};

// Sums the triangles, with each one's centre weighted by its area. The absolute value makes
// winding irrelevant. Overlapping triangles are counted twice, so a matching total also rules out
// overlaps that no gap makes up for.
Coverage Measure(const VertexHelper& vh) {
    Coverage c;
    double cx = 0, cy = 0;
    // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty index list
    // from wrapping round.
    for (size_t i = 0; i + 2 < vh.indices.size(); i += 3) {
        const Vector2 a = vh.vertices[vh.indices[i]].position, b = vh.vertices[vh.indices[i + 1]].position,
                      d = vh.vertices[vh.indices[i + 2]].position;
        const double area =
            std::fabs(static_cast<double>((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y))) / 2;
        c.area += area;
        cx += area * (a.x + b.x + d.x) / 3;
        cy += area * (a.y + b.y + d.y) / 3;
    }
    // An empty mesh has no centre to divide out, so the centroid keeps its default.
    if (c.area > 0) c.centroid = {static_cast<float>(cx / c.area), static_cast<float>(cy / c.area)};
    return c;
}

Image& MakeFilled(Node& parent, Image::FillMethod method, int origin, float amount, bool clockwise = true) {
    // The rect is 200 × 200 around the origin, so it runs from -100 to 100 on both axes and a full
    // fill covers 40000.
    auto& image = uitest::MakeImage(parent, "Fill", {0, 0}, {200, 200});
    image.type = Image::Type::Filled;
    image.fillMethod = method;
    image.fillOrigin = origin;
    image.fillAmount = amount;
    image.fillClockwise = clockwise;
    return image;
}

// Multiplies every vertex colour, like a gradient would.
class Darken : public BaseMeshEffect {
public:
    void ModifyMesh(VertexHelper& vh) override {
        // Multiplying lets effects stack, and the factor of 1 leaves alpha as it was.
        for (auto& v : vh.vertices) v.color = v.color * Color(0.5f, 0.5f, 0.5f, 1);
    }
};

class GraphicMeshTest : public ::testing::Test {
protected:
    // Runs while the canvas still exists, since members are destroyed after TearDown.
    void TearDown() override { platform::ThreadServices::ResetAll(); }
    NodePtr canvas = uitest::MakeCanvas();
};

struct FillCase {
    const char* what;
    Image::FillMethod method;
    // Read according to the method: 1 is the right side for a horizontal fill but the top for a
    // vertical one, and 2 is the top for radial 360.
    int origin;
    float amount;
    bool clockwise;
    double area;       // of the 200 × 200 rect (40000)
    // The pair {-1, -1} marks a case where just the area is checked.
    Vector2 centroid;  // where the covered part lies, roughly (sign per axis)
};

}  // namespace

TEST_F(GraphicMeshTest, FilledImagesCoverTheirShare) {
    using M = Image::FillMethod;
    // A quarter from the left is a strip from x = -100 to -50, so its area is 50 × 200 = 10000 and
    // its centre is at -75. Half of radial 90 is the triangle (-100, -100), (-100, 100), (100,
    // 100), whose corners average to (-33.333, 33.333).
    const FillCase cases[] = {
        {"horizontal from the left", M::Horizontal, 0, 0.25f, true, 10000, {-75, 0}},
        {"horizontal from the right", M::Horizontal, 1, 0.25f, true, 10000, {75, 0}},
        {"vertical from the top", M::Vertical, 1, 0.5f, true, 20000, {0, 50}},
        {"radial 360 from the top, clockwise: the top-right quarter",
         M::Radial360,
         2,
         0.25f,
         true,
         10000,
         {50, 50}},
        {"radial 360 from the top, anticlockwise: the top-left quarter",
         M::Radial360,
         2,
         0.25f,
         false,
         10000,
         {-50, 50}},
        {"radial 360 from the bottom, an eighth", M::Radial360, 0, 0.125f, true, 5000, {-1, -1}},
        {"radial 360, three quarters", M::Radial360, 2, 0.75f, true, 30000, {-1, -1}},
        {"radial 180 from the bottom, half: the left half", M::Radial180, 0, 0.5f, true, 20000, {-50, 0}},
        {"radial 90 from the bottom-left, half: the upper triangle",
         M::Radial90,
         0,
         0.5f,
         true,
         20000,
         {-33.333f, 33.333f}},
        {"radial, empty", M::Radial360, 0, 0, true, 0, {0, 0}},
        {"radial, full", M::Radial360, 0, 1, true, 40000, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& image = MakeFilled(*canvas, c.method, c.origin, c.amount, c.clockwise);
        VertexHelper vh;
        image.BuildMesh(vh);
        const Coverage cov = Measure(vh);
        EXPECT_NEAR(cov.area, c.area, 1.0);
        if (c.centroid.x == -1 && c.centroid.y == -1) continue;  // area only
        EXPECT_NEAR(cov.centroid.x, c.centroid.x, 0.5f);
        EXPECT_NEAR(cov.centroid.y, c.centroid.y, 0.5f);
    }
}

TEST_F(GraphicMeshTest, SlicedImagesKeepTheirBorders) {
    // Knows a single sprite of 100 × 100 with borders of 20 at the sides and 10 at top and bottom.
    // Any other path has no metrics.
    SpriteMetricsProvider::Set([](const std::string& path) -> std::optional<SpriteMetrics> {
        if (path == "Ui/Panel") return SpriteMetrics{{100, 100}, {20, 10, 20, 10}};
        return std::nullopt;
    });
    auto& image = uitest::MakeImage(*canvas, "Panel", {0, 0}, {300, 200});
    image.sprite = "Ui/Panel";
    image.type = Image::Type::Sliced;
    VertexHelper vh;
    image.BuildMesh(vh);
    // Three columns by three rows of pieces, and the pieces do not share vertices.
    EXPECT_EQ(vh.vertices.size(), 9u * 4u);
    // The bottom-left corner piece is the border's size and maps the sprite's corner.
    EXPECT_EQ(vh.vertices[0].position, (Vector2{-150, -100}));
    // Vertex 2 is the corner opposite vertex 0: -150 + 20 and -100 + 10. The border keeps its size
    // however far the image is stretched.
    EXPECT_EQ(vh.vertices[2].position, (Vector2{-130, -90}));
    // In the sprite the same corner lies at 20 of 100 across and 10 of 100 up.
    EXPECT_NEAR(vh.vertices[2].uv.x, 0.2f, 1e-6f);
    EXPECT_NEAR(vh.vertices[2].uv.y, 0.1f, 1e-6f);
    // The full 300 × 200, so the stretched pieces close up with the borders.
    EXPECT_NEAR(Measure(vh).area, 60000, 1e-3);

    image.fillCenter = false;
    // The same helper is used again and holds 32 vertices rather than 68, so a build replaces the
    // old mesh instead of adding to it.
    image.BuildMesh(vh);
    EXPECT_EQ(vh.vertices.size(), 8u * 4u);
}

TEST_F(GraphicMeshTest, PreserveAspectCentresTheSpriteByThePivot) {
    SpriteMetricsProvider::Set([](const std::string&) {
        return std::optional<SpriteMetrics>(SpriteMetrics{{100, 50}, {}});
    });
    auto& image = uitest::MakeImage(*canvas, "Logo", {0, 0}, {200, 200});
    image.sprite = "Ui/Logo";
    image.preserveAspect = true;
    // A 2:1 sprite in a square of 200 is limited by its width and becomes 100 high. The spare 100
    // is split evenly by the centred pivot, so the rect starts at y = -50.
    EXPECT_EQ(image.GetDrawingRect(), (Rect{-100, -50, 200, 100}));
    image.SetNativeSize();
    EXPECT_EQ(image.Transform().sizeDelta, (Vector2{100, 50}));
}

TEST_F(GraphicMeshTest, MeshModifiersReworkTheVerticesInComponentOrder) {
    auto& image = uitest::MakeImage(*canvas, "Tinted", {0, 0}, {10, 10});
    image.color = Color(1, 1, 1, 1);
    auto* darken = image.GetNode().AddComponent<Darken>();
    // A second effect of the same type on the same node works on the output of the first, giving
    // 0.5 × 0.5 = 0.25.
    image.GetNode().AddComponent<Darken>();
    VertexHelper vh;
    image.BuildMesh(vh);
    EXPECT_EQ(vh.vertices[0].color, Color(0.25f, 0.25f, 0.25f, 1));
    // A disabled effect is skipped, and the rebuild starts from the image's own colour, so one
    // halving is left.
    darken->SetEnabled(false);
    image.BuildMesh(vh);
    EXPECT_EQ(vh.vertices[0].color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(darken->graphic(), &image);
}

TEST_F(GraphicMeshTest, RawImagesMapTheirUvRect) {
    auto& node = uitest::MakeNode(*canvas, "Raw", {0, 0}, {10, 10});
    auto* raw = node.AddComponent<RawImage>();
    // The right half of the texture: x starts at 0.5 and is 0.5 wide, so the corners map to u =
    // 0.5 and u = 1.
    raw->uvRect = {0.5f, 0, 0.5f, 1};
    VertexHelper vh;
    raw->BuildMesh(vh);
    EXPECT_EQ(vh.vertices[0].uv, (Vector2{0.5f, 0}));
    EXPECT_EQ(vh.vertices[2].uv, (Vector2{1, 1}));
}
