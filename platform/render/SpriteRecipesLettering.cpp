// Sprites that are mostly words: the speed-bonus texts, the bingo count digits, banners of the
// play screen, the tutorial titles and the title logo. The words are the term tables' ("Sprite/"
// terms) in the thread's language; the English here stands in when no table is loaded.
#include <functional>
#include <string>

#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteRecipes.h"

namespace platform::render {
namespace {

using namespace art;

// One row of the WORDS table, from which RegisterLetteringSprites makes one recipe. The strings
// are literals that live as long as the program, so a copied Word stays valid inside a paint
// function kept for later.
struct Word {
    const char* path;
    const char* term;
    const char* text;  // when no term table is loaded
    Vector2 size;
    unsigned top, bottom, outline;
};

// The speed texts and banners: bold words with a gradient, a thick outline and a shadow.
constexpr Word WORDS[] = {
    {"Ui/Game/text_01_good", "Sprite/Good", "GOOD!", {300, 110}, 0xE6FFB3, 0x5CC21C, 0x1F4A0A},
    {"Ui/Game/text_02_cool", "Sprite/Cool", "COOL!", {300, 110}, 0xD6F4FF, 0x2E9BFF, 0x0D2F66},
    {"Ui/Game/text_03_fast", "Sprite/Fast", "FAST!", {300, 110}, 0xFFF3B0, 0xFF8A00, 0x5A2300},
    {"Ui/Game/text_04_awesome", "Sprite/Awesome", "AWESOME!", {440, 110}, 0xFFE0F7, 0xE0309A, 0x4A0638},
    {"Ui/Game/text_bingo", "Sprite/Bingo", "BINGO!", {480, 150}, 0xFFF8C4, 0xFF9E00, 0x6B1A00},
    {"Ui/Game/text_no_bingo", "Sprite/NoBingo", "NO BINGO", {440, 110}, 0xECEFF1, 0x90A4AE, 0x263238},
    {"Ui/Game/text_coverall", "Sprite/CoverAll", "COVER ALL!", {600, 150}, 0xFFF59D, 0xFF6F00, 0x4E1500},
    {"Ui/Game/text_start", "Sprite/Start", "START!", {520, 170}, 0xFFFDE7, 0xFFC400, 0x7A2E00},
    {"Ui/Game/text_time_up", "Sprite/TimeUp", "TIME UP!", {560, 160}, 0xFFEBEE, 0xFF3D3D, 0x4A0000},
    {"Ui/Game/text_fever", "Sprite/Fever", "FEVER!", {440, 140}, 0xFFF9C4, 0xFF5722, 0x5D0B00},
    {"Ui/Game/text_lucky", "Sprite/Lucky", "LUCKY!", {400, 130}, 0xF1FFD6, 0x3FBF3F, 0x0F3D12},
    {"Ui/Game/text_oops", "Sprite/Oops", "OOPS!", {300, 110}, 0xF3E5F5, 0x9C27B0, 0x2A0A33},
};

// Indexed by step in RegisterLetteringSprites, whose loop runs to a fixed 6. The order here is the
// order of the path and term numbers, and the loop's bound must change together with the number of
// titles.
constexpr const char* TUTORIAL_TITLES[] = {"HOW TO PLAY", "DAUB THE NUMBERS", "CALL BINGO!",
                                           "BOOSTS",      "MORE BOOSTS",      "YOUR SCORE"};

// A recipe that paints words of the current language.
SpriteRecipe WithWords(Vector2 size, std::function<void(SpritePainter&, const SpritePaintContext&)> paint) {
    // The true sets SpriteRecipe::words, which SpriteTextureCache reads through HasWords to drop
    // the texture when the language changes. A recipe that calls Words without it would keep
    // showing the old language from the cache.
    return {size, std::move(paint), true};
}

// Fields not set here keep the defaults of LetteringStyle. The outline width is a shared starting
// value that a caller may change on the returned copy, as Ribbon does.
LetteringStyle Style(unsigned top, unsigned bottom, unsigned outline) {
    LetteringStyle s;
    s.top = Color::FromRgb(top);
    s.bottom = Color::FromRgb(bottom);
    s.outline = Color::FromRgb(outline);
    s.outlineWidth = 0.1f;
    return s;
}

// The box for lettering, centred in the image. The width loses the fraction once, half on each
// side, while the height loses it at the top and again at the bottom: 300 x 110 at 0.08 gives x
// 12, y 8.8, width 276 and height 92.4.
Rect Inset(const SpritePaintContext& c, float fraction) {
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    return {w * fraction * 0.5f, h * fraction, w * (1 - fraction), h * (1 - 2 * fraction)};
}

// Paints back to front, since later fills cover earlier ones: tails, shadow, band, edge, then
// words. Each measure is a fraction of the image's width or height, so the ribbon keeps its
// proportions at whatever size it is painted.
void Ribbon(SpritePainter& p, const SpritePaintContext& c, const std::string& text) {
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    const Color base = Color::FromRgb(0xE53950);
    // Folded tails behind the band.
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the left tail, side 1 its mirror image. The inner edge at 0.12 of the width
        // reaches past the band's edge at 0.07, so the band hides the join; the last corner, at
        // 0.05, cuts the notch into the outer end.
        const float x = side == 0 ? 0.0f : w;
        const float in = side == 0 ? w * 0.12f : w * 0.88f;
        const std::vector<Vector2> tail{{x, h * 0.3f},
                                        {in, h * 0.3f},
                                        {in, h * 0.95f},
                                        {x, h * 0.95f},
                                        {side == 0 ? w * 0.05f : w * 0.95f, h * 0.62f}};
        p.Fill(shapes::Polygon(tail), Shade(base, -0.35f));
    }
    // The band ends at 0.8 of the height and the tails at 0.95, so the tails show below it. In a
    // 640 x 130 title the band spans y 10.4 to 104 and the tails reach 123.5.
    const Rect band{w * 0.07f, h * 0.08f, w * 0.86f, h * 0.72f};
    DropShadow(p, shapes::RoundedRect(band, h * 0.12f), h * 0.06f, 0.4f, {0, h * 0.05f});
    p.Fill(shapes::RoundedRect(band, h * 0.12f),
           Paint::Linear({0, band.y}, {0, band.y + band.height}, Shade(base, 0.25f), Shade(base, -0.15f)));
    p.Fill(shapes::Outline(shapes::RoundedRect(band, h * 0.12f), h * 0.015f), Shade(base, -0.5f));
    LetteringStyle style = Style(0xFFFFFF, 0xFFE9B0, 0x5A0A1A);
    style.outlineWidth = 0.09f;
    Lettering(
        p, c.fonts, text,
        {band.x + band.width * 0.06f, band.y + band.height * 0.12f, band.width * 0.88f, band.height * 0.76f},
        style);
}

// The words' box is centred across the button but runs from 0.12 to 0.74 of its height, which
// leaves more of the body free below the words than above.
void BingoButton(SpritePainter& p, const SpritePaintContext& c) {
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    const Rect box{w * 0.03f, h * 0.04f, w * 0.94f, h * 0.9f};
    ButtonBody(p, box, box.height * 0.45f, Color::FromRgb(0xFF6A1A));
    Lettering(p, c.fonts, Words("Sprite/BingoButton", "BINGO!"),
              {box.x + box.width * 0.12f, box.y + box.height * 0.12f, box.width * 0.76f, box.height * 0.62f},
              Style(0xFFFFFF, 0xFFF0A0, 0x6B1A00));
}

void Logo(SpritePainter& p, const SpritePaintContext& c) {
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    for (int k = 0; k < 5; ++k) {
        // The centres fall at 0.14, 0.32, 0.5, 0.68 and 0.86 of the width, symmetrical about the
        // middle; a different number of balls needs a new start and step.
        const float x = w * (0.14f + 0.18f * static_cast<float>(k));
        const float y = h * (k % 2 == 0 ? 0.2f : 0.16f);
        GlossyBall(p, {x, y}, h * 0.13f, LetterColor(k));
        Highlight(p, {x - h * 0.03f, y - h * 0.06f}, {h * 0.06f, h * 0.025f}, 0.8f);
    }
    // The title's box ends at 0.84 of the height and the subtitle's starts at 0.82, so the two
    // overlap slightly and the subtitle, painted last, lies on top.
    Lettering(p, c.fonts, Words("Sprite/LogoTitle", "BINGO"), {w * 0.04f, h * 0.34f, w * 0.92f, h * 0.5f},
              Style(0xFFFBE0, 0xFFB000, 0x4A1466));
    Lettering(p, c.fonts, Words("Sprite/LogoSubtitle", "TOURNAMENT"),
              {w * 0.2f, h * 0.82f, w * 0.6f, h * 0.16f}, Style(0xFFFFFF, 0xD7C4FF, 0x2A0E4A));
}

}  // namespace

// Only stores recipes; nothing is painted here. The paint functions run later from
// SpriteRegistry::Paint, so they capture by value, and they call Words at that moment to get the
// language then current.
void RegisterLetteringSprites(SpriteRegistry& registry) {
    for (const Word& word : WORDS) {
        registry.Register(word.path,
                          WithWords(word.size, [word](SpritePainter& p, const SpritePaintContext& c) {
                              Lettering(p, c.fonts, Words(word.term, word.text), Inset(c, 0.08f),
                                        Style(word.top, word.bottom, word.outline));
                          }));
    }
    for (int digit = 0; digit < 10; ++digit) {
        // Built without WithWords because digits are not looked up as terms: words stays false and
        // their textures survive a change of language.
        registry.Register("Ui/Game/bingo_num_" + std::to_string(digit),
                          {{90, 130}, [digit](SpritePainter& p, const SpritePaintContext& c) {
                               Lettering(p, c.fonts, std::to_string(digit), Inset(c, 0.06f),
                                         Style(0xFFFDE0, 0xFFA000, 0x5A1E00));
                           }});
    }
    for (int step = 0; step < 6; ++step) {
        const std::string term = "Sprite/TutorialTitle" + std::to_string(step);
        const std::string title = TUTORIAL_TITLES[step];
        registry.Register("Ui/Tutorial/tutorial_title_" + std::to_string(step),
                          WithWords({640, 130}, [term, title](SpritePainter& p, const SpritePaintContext& c) {
                              Ribbon(p, c, Words(term, title));
                          }));
    }
    registry.Register("Ui/Game/btn_bingo", WithWords({360, 140}, BingoButton));
    registry.Register("Ui/Title/logo", WithWords({820, 420}, Logo));
}

}  // namespace platform::render
