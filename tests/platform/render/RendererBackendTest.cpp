#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "RenderTestSupport.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderShowcase.h"
#include "platform/render/WindowRenderer.h"

namespace render_test {
namespace {

std::vector<char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(OffscreenRenderer, TheShowcaseWritesTheSamePngEveryTime) {
    const auto dir = std::filesystem::temp_directory_path();
    // Per process: several builds may run this test at once.
    const std::string tag = std::to_string(::getpid());
    const auto a = dir / ("render_showcase_a_" + tag + ".png"),
               b = dir / ("render_showcase_b_" + tag + ".png");
    ASSERT_TRUE(RenderShowcasePng(a));
    ASSERT_TRUE(RenderShowcasePng(b));
    const auto bytesA = Bytes(a);
    EXPECT_GT(bytesA.size(), 10000u);
    EXPECT_TRUE(bytesA == Bytes(b));
    const auto image = LoadPng(a);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width(), SHOWCASE_WIDTH);
    EXPECT_EQ(image->Height(), SHOWCASE_HEIGHT);
    EXPECT_GT(CountPixels(*image, [](Rgba8 p) { return p.r > 200 && p.g < 80 && p.b < 80; }), 1000)
        << "a red ball";
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}

TEST(OffscreenRenderer, LargeTexturedTrianglesFillTheWholeFrame) {
    // SDL's software filler breaks on big triangles; the backend splits them.
    OffscreenRenderer renderer(1080, 1920);
    PixelImage texture(4, 4, {0, 200, 0, 255});
    const TextureId id = renderer.CreateTexture(texture);
    renderer.BeginFrame(Color::black());
    const Vertex quad[] = {{{0, 1920}, Color::white(), {0, 1}},
                           {{0, 0}, Color::white(), {0, 0}},
                           {{1080, 0}, Color::white(), {1, 0}},
                           {{1080, 1920}, Color::white(), {1, 1}}};
    const int indices[] = {0, 1, 2, 2, 3, 0};
    renderer.DrawTriangles(id, quad, indices);
    renderer.EndFrame();
    const PixelImage frame = *renderer.ReadPixels();
    EXPECT_EQ(CountPixels(frame, [](Rgba8 p) { return IsColor(p, 0, 200, 0, 0); }), 1080 * 1920);
}

TEST(OffscreenRenderer, TranslucentTrianglesBlendOverTheFrame) {
    OffscreenRenderer renderer(10, 10);
    renderer.BeginFrame(Color{0, 0, 1, 1});
    const Vertex tri[] = {{{-20, -20}, Color{1, 0, 0, 0.5f}, {}},
                          {{40, -20}, Color{1, 0, 0, 0.5f}, {}},
                          {{-20, 40}, Color{1, 0, 0, 0.5f}, {}}};
    renderer.DrawTriangles(NO_TEXTURE, tri, {});
    renderer.EndFrame();
    EXPECT_TRUE(IsColor(renderer.ReadPixels()->At(5, 5), 128, 0, 127, 2));
    EXPECT_THROW(renderer.DrawTriangles(12345, tri, {}), std::invalid_argument);
}

TEST(NullRenderer, CountsWhatItIsAsked) {
    NullRenderer renderer(100, 50);
    const TextureId t = renderer.CreateTexture(PixelImage(2, 2));
    renderer.BeginFrame(Color::black());
    const Vertex v[3] = {};
    renderer.DrawTriangles(t, v, {});
    renderer.DrawTriangles(NO_TEXTURE, v, std::vector<int>{0, 1, 2, 2, 1, 0});
    EXPECT_EQ(renderer.Stats().drawCalls, 2);
    EXPECT_EQ(renderer.Stats().triangles, 3);
    EXPECT_FALSE(renderer.ReadPixels().has_value());
    EXPECT_THROW(renderer.UpdateTexture(t, PixelImage(3, 3)), std::invalid_argument);
    renderer.DestroyTexture(t);
    EXPECT_EQ(renderer.Stats().texturesAlive, 0);
}

TEST(WindowRenderer, OpensAndDrawsUnderTheDummyDriver) {
    WindowRenderer window("test", 120, 80);
    EXPECT_GT(window.Width(), 0);
    window.BeginFrame(Color{1, 0, 0, 1});
    const auto pixels = window.ReadPixels();
    window.EndFrame();
    ASSERT_TRUE(pixels.has_value());
    EXPECT_TRUE(IsColor(pixels->At(3, 3), 255, 0, 0));
}

TEST(WindowRenderer, AContentAreaHoldsTheDrawingAndTheRestKeepsTheClearColour) {
    // A 9:16 area of 90 x 160 centred in a 300 x 160 window: bars of 105 on each side.
    WindowRenderer window("test", 300, 160);
    window.SetContentArea(105, 0, 90, 160);
    EXPECT_EQ(window.Width(), 90);
    EXPECT_EQ(window.Height(), 160);
    window.BeginFrame(Color::black());
    // The whole content area, in its own coordinates.
    const Vertex quad[] = {{{0, 160}, Color::white(), {0, 1}},
                           {{0, 0}, Color::white(), {0, 0}},
                           {{90, 0}, Color::white(), {1, 0}},
                           {{90, 160}, Color::white(), {1, 1}}};
    const int indices[] = {0, 1, 2, 2, 3, 0};
    window.DrawTriangles(NO_TEXTURE, quad, indices);
    const auto pixels = window.ReadPixels();
    window.EndFrame();
    ASSERT_TRUE(pixels.has_value());
    ASSERT_EQ(pixels->Width(), 300) << "the whole window is read";
    for (int x : {0, 104, 195, 299}) EXPECT_TRUE(IsColor(pixels->At(x, 80), 0, 0, 0)) << x;
    for (int x : {105, 150, 194}) EXPECT_TRUE(IsColor(pixels->At(x, 80), 255, 255, 255)) << x;
    window.ClearContentArea();
    EXPECT_EQ(window.Width(), 300);
}

}  // namespace
}  // namespace render_test
