/*
 * Checks visual effect components: a popup blur that grows and shrinks over time, colour gradients
 * written into mesh vertices, and a gradient stored in a texture. The blur tests share one
 * material with the image and read its _Size between frames to follow the animation. The mesh
 * gradient tests need no animation: they set colours on a component, run it over a mesh and
 * compare the vertices corner by corner. The texture test runs one layout pass so that Start fills
 * the texture, then reads single texels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VorbelSDK.Runtime/Utility/Util.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "tests/vorbel.ui.runtime/WidgetTestSupport.h"
#include "vorbel.ui.runtime/Effects/BlurEffector.h"
#include "vorbel.ui.runtime/Effects/GradientBackground.h"
#include "vorbel.ui.runtime/Effects/TQ_UIGradient.h"

using namespace platform;
using namespace VorbelGames::UI;
using VorbelGames::Utility::Util;

namespace {

class BlurTest : public ::testing::Test, public widget_test::WidgetFixture {
protected:
    // The image, the maximum and the duration are assigned before the first step because Start
    // runs in it. The test keeps its own reference to the material, so the size can still be read
    // after the node is gone.
    void SetUp() override {
        material = std::make_shared<Material>(Material{"UI/Blur", {{"_Size", 1.5f}}});
        auto& node = uitest::MakeNode(*canvas, "Popup", {0, 0}, {1080, 1920});
        image = node.CreateChild("Blur")->AddComponent<Image>();
        image->material = material;
        image->SetEnabled(false);
        blur = node.AddComponent<BlurEffector>();
        blur->blurImage = WeakOf(image);
        blur->blurMax = 4;
        blur->duration = 0.2f;
        loop.Step();  // Start: the material's size is remembered
    }
    // The first blur test ends with the game still paused, so time is resumed here for whichever
    // test follows.
    void TearDown() override { Util::ResumeTime(); }
    float Size() const { return material->GetFloat("_Size"); }

    std::shared_ptr<Material> material;
    Image* image = nullptr;
    BlurEffector* blur = nullptr;
};

}  // namespace

TEST_F(BlurTest, ActivatingTwiceBlursOnceOnRealTime) {
    Util::PauseTime();  // popups pause the game; the blur runs on regardless
    blur->Activate(true);
    EXPECT_TRUE(image->enabled());
    // The first value is read before a frame has passed and is already above zero: Activate
    // applies the first of the twelve steps itself, so seen[i] stands for step i + 1.
    std::vector<float> seen{Size()};
    float alphaHalfWay = 0;
    for (int i = 0; i < 14; ++i) {
        // Half of the blur is done at this point. A second run starting from zero would make the
        // recorded sizes fall and fail the sorted check.
        if (i == 5) blur->Activate(true);
        loop.Step();
        seen.push_back(Size());
        // Read after five frames, which is step 6 of 12, hence the expected opacity of 0.5.
        if (i == 4) alphaHalfWay = image->canvasRendererColor().a;
    }
    // Without a blur shader the backdrop's opacity shows the strength.
    EXPECT_NEAR(alphaHalfWay, 0.5f, 1e-4f);
    EXPECT_EQ(image->canvasRendererColor().a, 1);
    EXPECT_GT(seen[0], 0);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen[11], 4);  // 0.2 s of 1/60 s frames
    EXPECT_NEAR(seen[5], 4 * 6.0f / 12.0f, 1e-4f);

    blur->Activate(false);
    // 14 frames cover the 12 of the hide with two to spare; at its end the image is switched off
    // too.
    loop.Step(14);
    EXPECT_EQ(Size(), 0);
    EXPECT_FALSE(image->enabled());
    blur->Activate(false);  // already hidden: nothing
    EXPECT_EQ(Size(), 0);
}

TEST_F(BlurTest, TheLastRequestWinsAndDestructionRestoresTheSharedMaterial) {
    blur->Show().Forget();
    loop.Step(14);
    blur->Hide().Forget();
    loop.Step(4);
    blur->Show().Forget();  // a show half way through a hide: it ends shown
    loop.Step(14);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(Size(), 4);

    blur->Hide().Forget();
    loop.Step(5);
    EXPECT_LT(Size(), 4);
    // The hide is cut short after 5 of its 12 frames. The material outlives the node, so the
    // remembered 1.5 has to come back, and the 20 frames afterwards would reveal an animation that
    // still writes to it.
    blur->GetNode().DestroyImmediate();
    EXPECT_EQ(Size(), 1.5f);
    loop.Step(20);
    EXPECT_EQ(Size(), 1.5f);
}

namespace {

class GradientTest : public ::testing::Test {
protected:
    HeadlessLoop loop;
    NodePtr root = Node::Create("Root");
    // A reference into the tree that root owns. The image is added through it, so root, node and
    // image have to stay in this order.
    Node& node = *root->CreateChild("Panel");
    Image* image = node.AddComponent<Image>();

    // The mesh's vertex colours (a quad: bottom-left, top-left, top-right, bottom-right).
    std::vector<Color> Colours() const {
        // A new mesh is built for each call and passes through the gradient on the node, so a
        // changed angle or colour is visible without stepping a frame.
        VertexHelper vh;
        image->BuildMesh(vh);
        std::vector<Color> out;
        for (auto& v : vh.vertices) out.push_back(v.color);
        return out;
    }
};

const Color RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1}, GREEN{0, 1, 0, 1}, GREY{0.5f, 0.5f, 0.5f, 1};

// Interpolated channels can differ in the last bits, so colours are compared channel by channel
// with a small tolerance.
void ExpectNear(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-5f);
    EXPECT_NEAR(a.g, b.g, 1e-5f);
    EXPECT_NEAR(a.b, b.b, 1e-5f);
    EXPECT_NEAR(a.a, b.a, 1e-5f);
}

}  // namespace

TEST_F(GradientTest, TheTwoColourGradientRunsAlongItsAngle) {
    node.Transform().sizeDelta = {200, 100};
    auto* g = node.AddComponent<TQ_UIGradient>();
    g->m_color1 = RED;
    g->m_color2 = BLUE;
    struct Case {
        float angle;
        std::vector<Color> corners;  // bl, tl, tr, br
    };
    // m_color1 sits at the end the angle points to: at 90 the right-hand corners are red, at 0 the
    // top ones. m_color2 fills the opposite side.
    for (const Case& c : {Case{90, {BLUE, BLUE, RED, RED}}, Case{0, {BLUE, RED, RED, BLUE}}}) {
        SCOPED_TRACE(c.angle);
        g->m_angle = c.angle;
        const auto colours = Colours();
        ASSERT_EQ(colours.size(), 4u);
        for (size_t i = 0; i < 4; ++i) ExpectNear(colours[i], c.corners[i]);
    }
    // Taking the aspect ratio into account bends a diagonal towards the long side.
    g->m_angle = 45;
    // This reading relies on the ratio being ignored by default; the flag is switched off only
    // afterwards. Corner 1, the top left, lies off the 45 degree diagonal and shows the
    // difference.
    const auto ignored = Colours();
    g->m_ignoreRatio = false;
    const auto compensated = Colours();
    EXPECT_NE(ignored[1], compensated[1]);
    // 45 degrees gives x and y parts of equal size. For a 200 × 100 rect the x part is halved
    // relative to y and the vector is brought back to length 1, about 0.447 and 0.894.
    const Vector2 d = TQ_UIGradientUtils::CompensateAspectRatio(node.Transform().rect(),
                                                                TQ_UIGradientUtils::RotationDir(45));
    EXPECT_NEAR(d.Length(), 1, 1e-6f);
    EXPECT_NEAR(d.y / d.x, 2, 1e-4f);
    // The image's own colour is multiplied, not replaced.
    image->color = GREY;
    g->m_angle = 90;
    // At 90 degrees the bottom-left corner is BLUE, so the product with GREY is {0, 0, 0.5, 1}.
    ExpectNear(Colours()[0], GREY * BLUE);
}

TEST_F(GradientTest, CornerGradientsColourEachCorner) {
    node.Transform().sizeDelta = {120, 60};
    node.Transform().pivot = {0, 0};  // an off-centre rect maps the same way
    auto* g = node.AddComponent<TQ_UICornersGradient>();
    g->m_bottomLeftColor = RED;
    g->m_topLeftColor = GREEN;
    g->m_topRightColor = BLUE;
    g->m_bottomRightColor = GREY;
    const auto colours = Colours();
    ExpectNear(colours[0], RED);
    ExpectNear(colours[1], GREEN);
    ExpectNear(colours[2], BLUE);
    ExpectNear(colours[3], GREY);
    const Matrix2x3 m = TQ_UIGradientUtils::LocalPositionMatrix(node.Transform().rect(), {1, 0});
    // With the pivot at {0, 0} the local rect runs from {0, 0} to {120, 60}, so {60, 30} is its
    // centre.
    const Vector2 centre = m * Vector2{60, 30};
    EXPECT_NEAR(centre.x, 0.5f, 1e-6f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-6f);
    // The corners go in as bottom-left, bottom-right, top-left, top-right, unlike the mesh order.
    // At the centre each weighs a quarter, so red, green and blue each come to 1.5 / 4 = 0.375.
    ExpectNear(TQ_UIGradientUtils::Bilerp(RED, GREY, GREEN, BLUE, centre),
               Color{(1 + 0.5f + 0) / 4, (0 + 0.5f + 1) / 4, (0 + 0.5f + 1) / 4, 1});

    // Per glyph on a label: every quad gets all four corners.
    auto* text = root->CreateChild("Label")->AddComponent<Text>();
    auto* tg = text->GetNode().AddComponent<TQ_UITextCornersGradient>();
    tg->m_bottomLeftColor = RED;
    tg->m_topLeftColor = GREEN;
    tg->m_topRightColor = BLUE;
    tg->m_bottomRightColor = GREY;
    VertexHelper vh;
    // Two 8 × 10 glyph quads, 20 apart, are built by hand in the mesh order, so the check does not
    // depend on the label's text.
    for (float x : {0.0f, 20.0f}) {
        const Color w = Color::white();
        vh.AddQuad({{x, 0}, w, {}}, {{x, 10}, w, {}}, {{x + 8, 10}, w, {}}, {{x + 8, 0}, w, {}});
    }
    text->ApplyMeshModifiers(vh);
    // Quad q owns vertices 4q to 4q + 3. A gradient stretched over the whole label would give the
    // quads blended colours and fail here.
    for (size_t q = 0; q < 2; ++q) {
        ExpectNear(vh.vertices[q * 4 + 0].color, RED);
        ExpectNear(vh.vertices[q * 4 + 1].color, GREEN);
        ExpectNear(vh.vertices[q * 4 + 2].color, BLUE);
        ExpectNear(vh.vertices[q * 4 + 3].color, GREY);
    }
}

TEST_F(GradientTest, TheBackgroundTextureIsTheTwoColourSampling) {
    auto* raw = node.AddComponent<RawImage>();
    auto* bg = node.AddComponent<GradientBackground>();
    bg->image = WeakOf(raw);
    bg->bottomColor = RED;
    bg->topColor = BLUE;
    UiSystem::RunLayoutPass();  // Start
    ASSERT_NE(raw->texture, nullptr);
    const auto& t = *bg->backgroundTexture;
    EXPECT_EQ(raw->texture.get(), &t);
    EXPECT_EQ(t.width, 1);
    const int h = GradientBackground::GRADIENT_TEXELS;
    EXPECT_EQ(t.GetPixel(0, 0), RED);
    EXPECT_EQ(t.GetPixel(0, h / 4 - 1), RED);  // the flat bottom quarter
    EXPECT_EQ(t.GetPixel(0, h - 1), BLUE);
    ExpectNear(GradientBackground::SampleAt(RED, BLUE, 0.5f), Color{0.5f, 0, 0.5f, 1});
    const Color mid = t.GetPixel(0, h / 2);
    EXPECT_GT(mid.b, 0.4f);
    EXPECT_LT(mid.b, 0.6f);
    bg->topColor = GREEN;
    bg->Apply();
    // The texel is read through raw->texture again and not through t, which works whether Apply
    // repaints the texture or replaces it.
    EXPECT_EQ(raw->texture->GetPixel(0, h - 1), GREEN);
}
