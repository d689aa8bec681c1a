/*
 * Checks text on its way from bytes to placed glyphs. DecodeUtf8 turns a string into code points,
 * a run adds colour, size and face, and LayoutText wraps, aligns and places the glyphs it gets
 * from a GlyphCache, which holds them in texture pages under a pixel budget. Positions in the
 * results have y growing downwards. The layout tests need real fonts and are skipped without them;
 * the decoding test is not.
 */
#include "RenderTestSupport.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"

namespace render_test {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SharedFonts().HasFonts()) GTEST_SKIP() << "NanumGothic is not installed";
    }
    std::vector<LayoutRun> Runs(const std::string& text, int px = 20) {
        return {{DecodeUtf8(text), Color::white(), px, FontFace::Regular}};
    }
    // Declared before the cache, which is built on it and so must be destroyed first.
    NullRenderer renderer;
    GlyphCache cache{SharedFonts(), renderer};
};

TEST(Utf8, DecodesHangulAndReplacesBadBytes) {
    EXPECT_EQ(DecodeUtf8("A빙고"), (std::u32string{U'A', 0xBE59, 0xACE0}));
    EXPECT_EQ(DecodeUtf8("\xF0\x9F\x8E\xB1"), std::u32string(1, 0x1F3B1));
    EXPECT_EQ(DecodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD})) << "cut short";
    // Here each bad byte becomes its own U+FFFD: 0xC0 is never a valid lead byte, and 0xAF is then
    // a stray continuation.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD})) << "overlong";
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::u32string{0xFFFD, 0xFFFD, 0xFFFD})) << "surrogate";
}

TEST_F(TextLayoutTest, GlyphPagesStayWithinTheirBudgetAcrossManySizes) {
    // A tweened label passes through one size after another; the atlas keeps only recent ones.
    constexpr long budget = 1024L * 1024;
    GlyphCache small{SharedFonts(), renderer, budget};
    // Runs through 64 sizes, from 10 to 199. The budget may be passed by one page, since the page
    // being filled has to stay.
    for (int px = 10; px < 200; px += 3) {
        small.BeginFrame();
        LayoutText(small, Runs("0123456789 빙고", px), TextLayoutParams{});
        EXPECT_LE(small.PixelsHeld(), budget + GlyphCache::PageSizeFor(px) * GlyphCache::PageSizeFor(px))
            << px;
    }
    EXPECT_LT(small.FaceCount(), 20);
    // Glyphs of the faces still held stay usable, and a face used in this frame is never dropped.
    small.BeginFrame();
    const Glyph* a = small.Get(FontFace::Regular, 150, U'7');
    const Glyph* b = small.Get(FontFace::Regular, 180, U'8');
    // Loading two more large faces in the same frame must not move or free the glyph that a points
    // to.
    const Glyph* c = small.Get(FontFace::Regular, 190, U'9');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, small.Get(FontFace::Regular, 150, U'7'));
    EXPECT_NE(renderer.Stats().texturesAlive, 0);
    EXPECT_GT(b->size.y, 0);
    EXPECT_GT(c->size.y, 0);
}

TEST_F(TextLayoutTest, WrapsAtBlanksAndBreaksWordsLongerThanTheBox) {
    TextLayoutParams p;
    p.wrap = true;
    p.boxWidth = 120;
    p.boxHeight = 500;
    const auto one = LayoutText(cache, Runs("bingo"), p);
    EXPECT_EQ(one.lineCount, 1);
    const auto words = LayoutText(cache, Runs("bingo bingo bingo bingo"), p);
    EXPECT_GE(words.lineCount, 2);
    EXPECT_LE(words.width, p.boxWidth);
    const auto word = LayoutText(cache, Runs("bingobingobingobingobingo"), p);
    EXPECT_GE(word.lineCount, 2);
    EXPECT_LE(word.width, p.boxWidth);
    p.wrap = false;
    EXPECT_EQ(LayoutText(cache, Runs("bingo bingo bingo bingo"), p).lineCount, 1);
    EXPECT_EQ(LayoutText(cache, Runs("a\nb\n\nc"), p).lineCount, 4) << "forced breaks, empty lines kept";
}

TEST_F(TextLayoutTest, AlignsLinesAndTheBlock) {
    TextLayoutParams p;
    p.boxWidth = 300;
    p.boxHeight = 200;
    auto left = [&](HorizontalAlign h, VerticalAlign v) {
        p.horizontal = h;
        p.vertical = v;
        const auto r = LayoutText(cache, Runs("AB"), p);
        float x = 1e9f, y = 1e9f;
        for (const auto& g : r.glyphs) x = std::min(x, g.topLeft.x), y = std::min(y, g.topLeft.y);
        return std::pair{x, y};
    };
    const auto [lx, ty] = left(HorizontalAlign::Left, VerticalAlign::Top);
    const auto [cx, my] = left(HorizontalAlign::Center, VerticalAlign::Middle);
    const auto [rx, by] = left(HorizontalAlign::Right, VerticalAlign::Bottom);
    EXPECT_LT(lx, 3);
    EXPECT_NEAR(cx - lx, (rx - lx) / 2, 1.0f);
    EXPECT_GT(rx, 250);
    EXPECT_LT(ty, 10);
    EXPECT_NEAR(my - ty, (by - ty) / 2, 1.0f);
    EXPECT_GT(by, 160);
}

TEST_F(TextLayoutTest, TruncateDropsLinesBelowTheBoxAndMeasuringRendersNothing) {
    TextLayoutParams p;
    p.boxWidth = 400;
    const int skip = cache.Metrics(FontFace::Regular, 20).lineSkip;
    // Two and a half lines hold A and B but cut through C, which loses its glyph although
    // lineCount still counts it.
    p.boxHeight = static_cast<float>(skip) * 2.5f;
    p.truncate = true;
    const auto r = LayoutText(cache, Runs("A\nB\nC"), p);
    EXPECT_EQ(r.lineCount, 3);
    EXPECT_EQ(r.glyphs.size(), 2u);
    // The last argument asks for measuring only: the size has to match the real layout while no
    // glyphs come back.
    const auto measured = LayoutText(cache, Runs("A\nB\nC"), p, true);
    EXPECT_TRUE(measured.glyphs.empty());
    EXPECT_FLOAT_EQ(measured.height, r.height);
    EXPECT_FLOAT_EQ(measured.width, r.width);
}

TEST_F(TextLayoutTest, RunsOfSeveralSizesShareABaseline) {
    TextLayoutParams p;
    p.boxWidth = 400;
    p.boxHeight = 200;
    std::vector<LayoutRun> runs{{DecodeUtf8("H"), Color::white(), 20, FontFace::Regular},
                                {DecodeUtf8("H"), Color::white(), 60, FontFace::Bold}};
    const auto r = LayoutText(cache, runs, p);
    ASSERT_EQ(r.glyphs.size(), 2u);
    // H has no descender, so the lower edge of its glyph sits on the baseline.
    const float smallBottom = r.glyphs[0].topLeft.y + r.glyphs[0].glyph->size.y;
    const float bigBottom = r.glyphs[1].topLeft.y + r.glyphs[1].glyph->size.y;
    // Bottoms meet (within the font's own overshoot, a few hundredths of the size); tops do not.
    EXPECT_NEAR(smallBottom, bigBottom, 3.0f);
    EXPECT_LT(r.glyphs[1].topLeft.y, r.glyphs[0].topLeft.y - 20);
    // The largest run sets the height of the line.
    EXPECT_FLOAT_EQ(r.height, static_cast<float>(cache.Metrics(FontFace::Bold, 60).lineSkip));
}

}  // namespace
}  // namespace render_test
