/*
 * Checks how sprite paths become pixels and then textures. SpriteRegistry picks a source for a
 * path, be it a PNG under the asset root, a drawing recipe or a placeholder, and paints it;
 * SpriteTextureCache keeps the results as renderer textures, frame by frame, within a pixel
 * budget. NullRenderer sits behind the cache, so textures can be counted through its stats. The
 * test that loads language tables resets the thread's services at its end. Two helpers are checked
 * on their own: DilateAlpha against a brute-force maximum, SnapScale for its accuracy and its
 * number of steps.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <tuple>

#include "RenderTestSupport.h"
#include "platform/core/ThreadServices.h"
#include "platform/localization/Localization.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SpritePainter.h"
#include "platform/render/SpriteTextureCache.h"

namespace render_test {
namespace {

// Every sprite path the game asks for by name.
std::vector<std::string> GamePaths() {
    // Fifteen letter sprites, eight items, four texts, ten digits and ten tutorial pictures give
    // 47 paths; a name missing here is not covered by the test below.
    std::vector<std::string> paths;
    for (const char* l : {"B", "I", "N", "G", "O"}) {
        paths.push_back(std::string("Ui/BingoBalls/") + l + "Ball");
        paths.push_back(std::string("Ui/BingoNumbersCard/list_bg_") + l);
        paths.push_back(std::string("Ui/GeneratedNumbers/top_num_bg_") + l);
    }
    for (const char* item : {"Item_AddTime", "Item_FreeMarking", "Item_GoldenBall", "Item_BallBooster",
                             "Item_Wind", "Item_Joker", "Item_Cannon", "Item_LockBingoBallTime"}) {
        paths.push_back(std::string("Ui/Item/") + item);
    }
    for (const char* text : {"text_01_good", "text_02_cool", "text_03_fast", "text_04_awesome"}) {
        paths.push_back(std::string("Ui/Game/") + text);
    }
    for (int d = 0; d < 10; ++d) paths.push_back("Ui/Game/bingo_num_" + std::to_string(d));
    for (int s = 0; s < 6; ++s) paths.push_back("Ui/Tutorial/tutorial_title_" + std::to_string(s));
    for (int s : {0, 1, 2, 5}) paths.push_back("Ui/Tutorial/tutorial_img_" + std::to_string(s));
    return paths;
}

TEST(SpriteRegistry, EveryGamePathIsDrawnWithoutAPlaceholder) {
    CapturedLog log;
    SpriteRegistry registry(&SharedFonts(), {});
    for (const std::string& path : GamePaths()) {
        SCOPED_TRACE(path);
        ASSERT_EQ(registry.SourceOf(path), SpriteSource::Recipe);
        const Vector2 natural = registry.NaturalSize(path);
        ASSERT_GT(natural.x, 0);
        // Half the natural size goes with a scale of 0.5, so the recipe keeps its proportions. The
        // cast drops a fraction: a natural side of 85 asks for 42 pixels.
        const PixelImage image =
            registry.Paint(path, static_cast<int>(natural.x / 2), static_cast<int>(natural.y / 2), 0.5f);
        EXPECT_EQ(image.Width(), static_cast<int>(natural.x / 2));
        const int opaque = CountPixels(image, [](Rgba8 p) { return p.a > 200; });
        EXPECT_GT(opaque, image.Width() * image.Height() / 20) << "draws something solid";
        EXPECT_EQ(CountPixels(image, [](Rgba8 p) { return p.a > 0 && IsColor(p, 255, 0, 255, 0); }), 0);
    }
    EXPECT_EQ(log.Count("[SpriteRegistry]"), 0);
}

TEST(SpriteRegistry, ProceduralSpritesAreTheSameEveryTime) {
    // Two registries, so equal pixels cannot come from one of them remembering its earlier result.
    SpriteRegistry a(&SharedFonts(), {}), b(&SharedFonts(), {});
    for (const std::string path : {"Ui/BingoBalls/GBall", "Ui/Item/Item_Joker", "Ui/Game/text_04_awesome"}) {
        EXPECT_EQ(a.Paint(path, 97, 61, 0.7f), b.Paint(path, 97, 61, 0.7f)) << path;
    }
    EXPECT_NE(a.Paint("Ui/BingoBalls/BBall", 80, 80, 1), a.Paint("Ui/BingoBalls/OBall", 80, 80, 1))
        << "letters differ";
}

TEST(SpriteRegistry, UnknownPathWarnsOncePerPath) {
    CapturedLog log;
    SpriteRegistry registry(nullptr, {});
    // Nine lookups of one path through three methods share a single warning; the other path after
    // the loop adds the second.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(registry.SourceOf("Ui/Nope/a"), SpriteSource::Placeholder);
        registry.NaturalSize("Ui/Nope/a");
        registry.Paint("Ui/Nope/a", 40, 40, 1);
    }
    registry.Paint("Ui/Nope/b", 40, 40, 1);
    EXPECT_EQ(log.Count("[SpriteRegistry]"), 2);
    EXPECT_EQ(log.Count("\"Ui/Nope/a\""), 1);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front().first, LogType::Warning);
}

TEST(SpriteRegistry, APngUnderTheAssetsReplacesTheRecipe) {
    const auto root = std::filesystem::temp_directory_path() /
                      ("render_assets_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(root / "sprites/Ui/BingoBalls");
    PixelImage dot(3, 2, {10, 20, 30, 255});
    // The half-transparent pixel shows that colour and alpha both come through saving and loading
    // unchanged.
    dot.Set(2, 1, {200, 100, 50, 128});
    ASSERT_TRUE(SavePng(dot, root / "sprites/Ui/BingoBalls/BBall.png"));
    SpriteRegistry registry(nullptr, root);
    EXPECT_EQ(registry.SourceOf("Ui/BingoBalls/BBall"), SpriteSource::Png);
    EXPECT_EQ(registry.NaturalSize("Ui/BingoBalls/BBall"), (Vector2{3, 2}));
    EXPECT_EQ(registry.Paint("Ui/BingoBalls/BBall", 50, 50, 1), dot)
        << "a PNG comes as it is, whatever the size asked";
    // The choice is made per path: a root that holds one PNG leaves the other balls to their
    // recipes.
    EXPECT_EQ(registry.SourceOf("Ui/BingoBalls/IBall"), SpriteSource::Recipe);
    std::filesystem::remove_all(root);
}

TEST(SpriteTextureCache, OneTexturePerPathAndSizeWithinTheBudget) {
    SpriteRegistry registry(nullptr, {});
    NullRenderer renderer;
    // The budget is 20,000 pixels. The first frame asks for 10,000 + 5,000 + 10,000 and may exceed
    // it, because textures used in the current frame are kept. In the second frame glow is used
    // again and rounded adds 10,000, so both circles must go to get back to 20,000.
    SpriteTextureCache cache(registry, renderer, 100 * 100 * 2);
    cache.BeginFrame();
    const SpriteTexture a = cache.Get("Ui/Common/circle", 100, 100, 1);
    EXPECT_EQ(cache.Get("Ui/Common/circle", 100, 100, 1).texture, a.texture);
    const SpriteTexture b = cache.Get("Ui/Common/circle", 100, 50, 1);
    EXPECT_NE(b.texture, a.texture);
    EXPECT_EQ(cache.Painted(), 2);
    // Over budget within one frame: nothing drawn this frame is dropped.
    cache.Get("Ui/Common/glow", 100, 100, 1);
    EXPECT_EQ(cache.Count(), 3);
    cache.BeginFrame();
    cache.Get("Ui/Common/glow", 100, 100, 1);
    cache.Get("Ui/Common/rounded", 100, 100, 1);
    EXPECT_LE(cache.PixelsHeld(), 100 * 100 * 2);
    // Dropping an entry must also destroy its renderer texture, or the two counts drift apart.
    EXPECT_EQ(renderer.Stats().texturesAlive, cache.Count());
    const long painted = cache.Painted();
    cache.Get("Ui/Common/circle", 100, 100, 1);
    EXPECT_EQ(cache.Painted(), painted + 1) << "the least recently drawn went first";
}

// Words painted into sprites come from the term tables in the thread's language; a texture of
// another language is not reused, while sprites without words stay.
TEST(SpriteTextureCache, SpritesWithWordsArePaintedAgainInTheNewLanguage) {
    using platform::Localization;
    using platform::ParseTermTable;
    // The Korean table has no Sprite/Fever, so that sprite has to fall back to its English word.
    Localization::AddTable(
        ParseTermTable("Term\tEnglish\nSprite/Start\tSTART!\nSprite/Fever\tFEVER!\n", "en", "en.tsv").table);
    Localization::AddTable(ParseTermTable("Term\tKorean\nSprite/Start\t시작!\n", "ko", "ko.tsv").table);
    SpriteRegistry registry(&SharedFonts(), {});
    EXPECT_TRUE(registry.HasWords("Ui/Game/text_start"));
    EXPECT_FALSE(registry.HasWords("Ui/Common/circle"));
    const PixelImage english = registry.Paint("Ui/Game/text_start", 260, 85, 0.5f);
    const PixelImage fever = registry.Paint("Ui/Game/text_fever", 220, 70, 0.5f);

    NullRenderer renderer;
    SpriteTextureCache cache(registry, renderer);
    cache.BeginFrame();
    const TextureId start = cache.Get("Ui/Game/text_start", 260, 85, 0.5f).texture;
    const TextureId circle = cache.Get("Ui/Common/circle", 50, 50, 1).texture;
    ASSERT_TRUE(Localization::SetCurrentLanguage("Korean"));
    EXPECT_NE(registry.Paint("Ui/Game/text_start", 260, 85, 0.5f), english);
    EXPECT_EQ(registry.Paint("Ui/Game/text_fever", 220, 70, 0.5f), fever)
        << "no Korean text: the English one";
    cache.BeginFrame();
    // Only start may be painted again: circle has no words, so its texture stays valid in both
    // languages.
    const long painted = cache.Painted();
    EXPECT_EQ(cache.Get("Ui/Common/circle", 50, 50, 1).texture, circle);
    EXPECT_NE(cache.Get("Ui/Game/text_start", 260, 85, 0.5f).texture, start);
    EXPECT_EQ(cache.Painted(), painted + 1);
    EXPECT_EQ(renderer.Stats().texturesAlive, cache.Count());
    ASSERT_TRUE(Localization::SetCurrentLanguage("English"));
    EXPECT_EQ(registry.Paint("Ui/Game/text_start", 260, 85, 0.5f), english);
    // The tables and the current language belong to the thread and would otherwise reach the tests
    // that run after this one.
    platform::ThreadServices::ResetAll();
}

TEST(DilateAlpha, EqualsTheMaximumUnderEveryPointOfTheDisc) {
    // Soft edges and lone pixels; and a sparse mask with empty rows and columns and alpha on its
    // corners, where only part of each row holds anything. Against the plain definition.
    PixelImage soft(23, 17), sparse(19, 11);
    for (int y = 0; y < soft.Height(); ++y) {
        for (int x = 0; x < soft.Width(); ++x) {
            // A fixed pattern, so a failure repeats. Values up to 200 become 0: at (5, 0) 185 is
            // cleared, at (6, 0) 222 stays.
            const int a = (x * 37 + y * 91 + x * y * 13) % 256;
            soft.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(a > 200 ? a : 0)});
        }
    }
    // Three corners, the faintest alpha of 1, and 30 next to 200, where the larger must win. Rows
    // 0, 4 and 10 are the only ones with content.
    for (const auto& [x, y, a] : std::vector<std::tuple<int, int, int>>{
             {0, 0, 90}, {18, 10, 255}, {7, 4, 30}, {8, 4, 200}, {18, 0, 1}, {3, 10, 120}})
        sparse.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(a)});
    for (const PixelImage* mask : {&soft, &sparse}) {
        // Radius 0 must leave the alpha as it is; 12 is more than the sparse mask's height of 11,
        // so the disc can overhang it above and below at once.
        for (int radius : {0, 1, 2, 5, 12}) {
            const PixelImage fast = DilateAlpha(*mask, radius);
            ASSERT_EQ(fast.Width(), mask->Width() + 2 * radius);
            ASSERT_EQ(fast.Height(), mask->Height() + 2 * radius);
            int wrong = 0;
            for (int y = 0; y < fast.Height(); ++y) {
                for (int x = 0; x < fast.Width(); ++x) {
                    std::uint8_t best = 0;
                    for (int dy = -radius; dy <= radius; ++dy) {
                        for (int dx = -radius; dx <= radius; ++dx) {
                            // The result has a border of radius pixels, so its (x, y) lies over
                            // mask (x - radius, y - radius). With radius 2, result (2, 0) is mask
                            // (0, -2), and the point two below it, (0, 0), is just inside the
                            // disc; in the sparse mask that gives 90.
                            const int sx = x - radius + dx, sy = y - radius + dy;
                            if (dx * dx + dy * dy > radius * radius || sx < 0 || sy < 0 ||
                                sx >= mask->Width() || sy >= mask->Height())
                                continue;
                            best = std::max(best, mask->At(sx, sy).a);
                        }
                    }
                    wrong += fast.At(x, y) != Rgba8{255, 255, 255, best} ? 1 : 0;
                }
            }
            EXPECT_EQ(wrong, 0) << "mask " << mask->Width() << "x" << mask->Height() << ", radius " << radius;
        }
    }
}

TEST(SnapScale, KeepsOneExactAndBoundsTheSteps) {
    EXPECT_EQ(SnapScale(1.0f), 1.0f);
    EXPECT_EQ(SnapScale(1.001f), 1.0f);
    EXPECT_EQ(SnapScale(0), 0.0f);
    std::set<float> steps;
    for (int k = 1; k <= 1200; ++k) {
        const float s = static_cast<float>(k) / 1000.0f;
        const float snapped = SnapScale(s);
        // The error is relative: 0.5 may become anything from 0.4925 to 0.5075.
        EXPECT_NEAR(snapped / s, 1.0f, 0.015f) << s;
        steps.insert(snapped);
    }
    // Textures are kept per size, so 1200 scales that snap to fewer than 260 values limit the
    // repainting a tween can cause.
    EXPECT_LT(steps.size(), 260u) << "a tween from 0 to 1.2 makes a bounded number of sizes";
}

}  // namespace
}  // namespace render_test
