// Balls, card cells and card marks, the called-number board.
#include <cmath>

#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteRecipes.h"

namespace platform::render {
namespace {

using namespace art;

// Layers run from back to front: shadow, ball, label, then shine. The sizes leave room for the
// shadow: the ball ends at 0.49 + 0.46 = 0.95 of the frame, the shadow's offset adds 0.02 and half
// its blur another 0.02, so it finishes at 0.99, just inside the image.
void Ball(SpritePainter& p, const SpritePaintContext& c, int letter) {
    const Frame f = Frame::Fit(c);
    const Color base = LetterColor(letter);
    const Vector2 centre = f.P(0.5f, 0.49f);
    const float r = f.L(0.46f);
    DropShadow(p, shapes::Circle(centre, r), f.L(0.04f), 0.4f, {0, f.L(0.02f)});
    GlossyBall(p, centre, r, base);
    // The white label where the letter and number are written.
    const float label = r * 0.62f;
    // A slightly larger, darker disc goes under the label, and only its outer 0.018 stays visible
    // as a soft sunken edge.
    p.Fill(shapes::Circle(centre, label + f.L(0.018f)), Shade(base, -0.35f), 1, 0.5f);
    p.Fill(shapes::Circle(centre, label), Paint::Linear({0, centre.y - label}, {0, centre.y + label},
                                                        Color::FromRgb(0xFFFFFF), Color::FromRgb(0xE4E7EE)));
    p.Fill(shapes::Outline(shapes::Circle(centre, label), f.L(0.004f)), Shade(base, -0.2f), 1, 0.6f);
    // Painted after the label so that the shine lies over the ball and the label's upper left
    // alike, as one glossy surface.
    Highlight(p, f.P(0.37f, 0.2f), {f.L(0.17f), f.L(0.085f)}, 0.75f);
    p.Fill(shapes::Circle(f.P(0.74f, 0.74f), f.L(0.035f)), WithAlpha(Color::white(), 0.35f), f.L(0.02f));
}

// Margins, corner and line widths come from the shorter side, so they keep their proportions in a
// cell that is not square, while the box itself stretches to the full width and height.
void CardCell(SpritePainter& p, const SpritePaintContext& c, int letter) {
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    const float m = std::min(w, h);
    const Color tint = LetterColor(letter);
    // The height gives up 0.07 but the top margin is only 0.03, leaving 0.04 below. The shadow
    // uses exactly that: an offset of 0.025 plus half of its 0.03 blur. For a 120 pixel cell this
    // is 3.6 above and 4.8 below.
    const Rect box{m * 0.03f, m * 0.03f, w - m * 0.06f, h - m * 0.07f};
    const Shape cell = shapes::RoundedRect(box, m * 0.16f);
    DropShadow(p, cell, m * 0.03f, 0.35f, {0, m * 0.025f});
    p.Fill(cell,
           Paint::Linear({0, box.y}, {0, box.y + box.height}, Color::FromRgb(0xFFFFFF), Shade(tint, 0.82f)));
    p.Fill(shapes::Outline(cell, m * 0.014f), Shade(tint, 0.25f), 1, 0.9f);
    // A pill in the upper part of the cell whose white fades to nothing at its lower end, so no
    // edge shows across the middle.
    const Rect shine{box.x + m * 0.1f, box.y + m * 0.05f, box.width - m * 0.2f, box.height * 0.3f};
    p.Fill(shapes::RoundedRect(shine, shine.height / 2),
           Paint::Linear({0, shine.y}, {0, shine.y + shine.height}, WithAlpha(Color::white(), 0.8f),
                         WithAlpha(Color::white(), 0)));
}

// Has no shadow, so the margin can be the same on all sides: 2.8 pixels at a size of 56.
void BoardChip(SpritePainter& p, const SpritePaintContext& c, int letter) {
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    const float m = std::min(w, h);
    const Rect box{m * 0.05f, m * 0.05f, w - m * 0.1f, h - m * 0.1f};
    const Color base = LetterColor(letter);
    const Shape chip = shapes::RoundedRect(box, m * 0.22f);
    p.Fill(chip, Paint::Linear({0, box.y}, {0, box.y + box.height}, Shade(base, 0.3f), Shade(base, -0.25f)));
    p.Fill(shapes::Outline(chip, m * 0.02f), Shade(base, -0.5f), 1, 0.7f);
    Highlight(p, {w / 2, box.y + box.height * 0.25f}, {box.width * 0.38f, box.height * 0.18f}, 0.5f);
}

// The letter must be 0 to 4: LetterColor clamps it, but the lookup in LETTERS does not. Without
// fonts Lettering draws nothing and the header is a plain ball.
void CardHeader(SpritePainter& p, const SpritePaintContext& c, int letter) {
    const Frame f = Frame::Fit(c);
    const Vector2 centre = f.P(0.5f, 0.5f);
    GlossyBall(p, centre, f.L(0.46f), LetterColor(letter));
    Highlight(p, f.P(0.4f, 0.22f), {f.L(0.2f), f.L(0.09f)}, 0.6f);
    LetteringStyle style;
    // The outline takes a dark shade of the ball's own colour instead of the default black; the
    // remaining style fields keep their defaults, including gloss and shadow.
    style.outline = Shade(LetterColor(letter), -0.6f);
    style.outlineWidth = 0.1f;
    Lettering(p, c.fonts, LETTERS[letter], f.R(0.25f, 0.22f, 0.5f, 0.56f), style);
}

void Star(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    // A five-pointed star reaches less far down than up: with radius 0.46 the top tip is at 0.07
    // and the lower tips at about 0.53 + 0.37 = 0.90. Placing the centre at 0.53 evens out the
    // margins.
    const Vector2 centre = f.P(0.5f, 0.53f);
    const Shape star = shapes::Star(centre, f.L(0.46f), f.L(0.21f));
    DropShadow(p, star, f.L(0.04f), 0.4f, {0, f.L(0.025f)});
    // Painted before the star itself, so only the 0.025 by which it is larger remains, as a brown
    // rim.
    p.Fill(shapes::Grow(star, f.L(0.025f)), Color::FromRgb(0xB55A00));
    p.Fill(star, Paint::Linear(f.P(0.5f, 0.08f), f.P(0.5f, 0.95f),
                               {{0, Color::FromRgb(0xFFF59D)},
                                {0.45f, Color::FromRgb(0xFFC107)},
                                {1, Color::FromRgb(0xFF8F00)}}));
    // A smaller star with a blurred edge serves as an inner glow.
    p.Fill(shapes::Star(f.P(0.5f, 0.5f), f.L(0.26f), f.L(0.11f)), WithAlpha(Color::white(), 0.35f),
           f.L(0.04f));
}

// Every layer stays below full opacity, so whatever the mark is placed on still shows through.
// Raising the alphas to 1 would hide it.
void Daub(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    const Vector2 centre = f.P(0.5f, 0.5f);
    const Color ink = Color::FromRgb(0xE91E63);
    p.Fill(shapes::Circle(centre, f.L(0.45f)),
           Paint::Radial(f.P(0.42f, 0.4f), f.L(0.55f),
                         {{0, WithAlpha(Shade(ink, 0.3f), 0.75f)}, {1, WithAlpha(ink, 0.85f)}}));
    // The band covers radii 0.41 to 0.45 and so ends flush with the disc.
    p.Fill(shapes::Outline(shapes::Circle(centre, f.L(0.43f)), f.L(0.02f)), Shade(ink, -0.35f), 1, 0.8f);
    Highlight(p, f.P(0.4f, 0.25f), {f.L(0.18f), f.L(0.07f)}, 0.45f);
}

void BingoLook(SpritePainter& p, const SpritePaintContext& c) {
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    const float m = std::min(w, h);
    // Box and corner use the same fractions as CardCell, so at equal sizes the two outlines
    // coincide. Change them together.
    const Rect box{m * 0.03f, m * 0.03f, w - m * 0.06f, h - m * 0.07f};
    const Shape cell = shapes::RoundedRect(box, m * 0.16f);
    // The halo reaches 0.04 of the shorter side past the cell: 0.01 from growing and 0.03 from
    // half the softness. It has to be drawn first, because it also fills the cell's area.
    p.Fill(shapes::Grow(cell, m * 0.01f), Color::FromRgb(0xFFD54F), m * 0.06f, 0.8f);
    p.Fill(cell, Paint::Linear({0, box.y}, {0, box.y + box.height},
                               {{0, Color::FromRgb(0xFFF8E1)},
                                {0.5f, Color::FromRgb(0xFFCA28)},
                                {1, Color::FromRgb(0xFF9800)}}));
    p.Fill(shapes::Outline(cell, m * 0.018f), Color::FromRgb(0xC66900));
    p.Fill(shapes::Star({w / 2, h * 0.52f}, m * 0.36f, m * 0.16f), WithAlpha(Color::white(), 0.45f),
           m * 0.02f);
}

void Clover(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    const Color leaf = Color::FromRgb(0x2E9E3F);
    const Vector2 centre = f.P(0.5f, 0.46f);
    // All parts are merged into one shape, starting with the stem and a small hub that closes the
    // middle. Shadow, white rim and gradient can then each be painted once, with no overlaps or
    // inner edges. The cost is that every pixel tested measures all fourteen parts.
    Shape clover = shapes::Union(shapes::Capsule(centre, f.P(0.64f, 0.92f), f.L(0.035f)),
                                 shapes::Circle(centre, f.L(0.08f)));
    for (int k = 0; k < 4; ++k) {
        // The leaves point along the diagonals, at 45, 135, 225 and 315 degrees.
        const float a = (45.0f + 90.0f * static_cast<float>(k)) * 3.14159265f / 180.0f;
        const Vector2 dir{std::cos(a), std::sin(a)};
        // A quarter turn of the leaf's direction, used to place the two lobes and the wide end of
        // the triangle symmetrically about its axis.
        const Vector2 side{-dir.y, dir.x};
        const Vector2 mid = centre + dir * f.L(0.22f);
        // A heart-shaped leaf: two lobes and the point towards the middle.
        clover = shapes::Union(clover, shapes::Circle(mid + side * f.L(0.08f), f.L(0.1f)));
        clover = shapes::Union(clover, shapes::Circle(mid - side * f.L(0.08f), f.L(0.1f)));
        clover = shapes::Union(clover, shapes::Polygon({mid + side * f.L(0.17f) - dir * f.L(0.02f), centre,
                                                        mid - side * f.L(0.17f) - dir * f.L(0.02f)}));
    }
    DropShadow(p, clover, f.L(0.04f), 0.35f, {0, f.L(0.02f)});
    // The enlarged copy goes under the green fill and leaves a white border 0.03 wide around the
    // whole outline, stem included.
    p.Fill(shapes::Grow(clover, f.L(0.03f)), Color::white());
    p.Fill(clover, Paint::Radial(f.P(0.45f, 0.38f), f.L(0.5f), Shade(leaf, 0.45f), Shade(leaf, -0.3f)));
    for (int k = 0; k < 4; ++k) {
        // The seams between the leaves.
        const float a = 90.0f * static_cast<float>(k) * 3.14159265f / 180.0f;
        // These run at 0, 90, 180 and 270 degrees, midway between the leaves, and start 0.04 out
        // so that they do not meet in the centre.
        const Vector2 dir{std::cos(a), std::sin(a)};
        p.Fill(shapes::Capsule(centre + dir * f.L(0.04f), centre + dir * f.L(0.2f), f.L(0.012f)),
               Shade(leaf, -0.5f), 1, 0.8f);
    }
    Highlight(p, f.P(0.4f, 0.26f), {f.L(0.1f), f.L(0.04f)}, 0.5f);
}

void LuckGlow(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    const Vector2 centre = f.P(0.5f, 0.5f);
    // Twelve rays 30 degrees apart. Their gradient is centred on the glow, not on each ray, so all
    // fade alike. It reaches alpha 0 at 0.48, before the round ends stop at 0.49, so the tips
    // dissolve instead of ending in an edge.
    for (int k = 0; k < 12; ++k) {
        const float a = static_cast<float>(k) * 30.0f * 3.14159265f / 180.0f;
        const Vector2 dir{std::cos(a), std::sin(a)};
        p.Fill(shapes::Capsule(centre + dir * f.L(0.12f), centre + dir * f.L(0.46f), f.L(0.03f)),
               Paint::Radial(centre, f.L(0.48f), WithAlpha(Color::FromRgb(0xFFF59D), 0.9f),
                             WithAlpha(Color::FromRgb(0xFFC107), 0)),
               f.L(0.03f));
    }
    // The core goes on last and covers the inner ends of the rays. Its gradient runs out exactly
    // at the circle's radius, which keeps the circle's edge from showing.
    p.Fill(shapes::Circle(centre, f.L(0.3f)),
           Paint::Radial(centre, f.L(0.3f), WithAlpha(Color::white(), 0.95f),
                         WithAlpha(Color::FromRgb(0xFFEB3B), 0)),
           f.L(0.1f));
}

// Measured in c.unit and not in fractions of the image, so frame, corners and insets do not
// stretch with the card's width or height. With a unit of 1, an 680 by 800 image has its box at
// 10, 8 with a size of 660 by 778, leaving 14 below for the shadow.
void CardBackground(SpritePainter& p, const SpritePaintContext& c) {
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height), u = c.unit;
    const Rect box{10 * u, 8 * u, w - 20 * u, h - 22 * u};
    const Shape card = shapes::RoundedRect(box, 36 * u);
    DropShadow(p, card, 18 * u, 0.5f, {0, 10 * u});
    // The golden frame is the grown card showing 6 units beyond the purple one painted over it.
    p.Fill(shapes::Grow(card, 6 * u), Paint::Linear({0, box.y}, {0, box.y + box.height},
                                                    Color::FromRgb(0xFFE082), Color::FromRgb(0xF57C00)));
    p.Fill(card, Paint::Linear({0, box.y}, {0, box.y + box.height}, Color::FromRgb(0x7E57C2),
                               Color::FromRgb(0x3B1F8C)));
    // A translucent dark panel set 14 units in; its softness of 6 blends it into the card without
    // a hard line.
    const Rect inner{box.x + 14 * u, box.y + 14 * u, box.width - 28 * u, box.height - 28 * u};
    p.Fill(shapes::RoundedRect(inner, 24 * u), WithAlpha(Color::FromRgb(0x1A0B4A), 0.35f), 6 * u);
}

}  // namespace

void RegisterBallAndCardSprites(SpriteRegistry& registry) {
    for (int letter = 0; letter < 5; ++letter) {
        // The letter becomes part of each path, so index 1 registers Ui/BingoBalls/IBall and
        // Ui/BingoNumbersCard/list_bg_I among others. Changing LETTERS would therefore rename
        // sprites as well as alter the drawn headers.
        const std::string name = LETTERS[letter];
        // The lambda captures the letter by value, so each recipe keeps its own number after the
        // loop has moved on. A reference would dangle.
        registry.Register(
            "Ui/BingoBalls/" + name + "Ball",
            {{150, 150}, [letter](SpritePainter& p, const SpritePaintContext& c) { Ball(p, c, letter); }});
        registry.Register("Ui/BingoNumbersCard/list_bg_" + name,
                          {{120, 120}, [letter](SpritePainter& p, const SpritePaintContext& c) {
                               CardCell(p, c, letter);
                           }});
        registry.Register(
            "Ui/GeneratedNumbers/top_num_bg_" + name,
            {{56, 56}, [letter](SpritePainter& p, const SpritePaintContext& c) { BoardChip(p, c, letter); }});
        // The painted letter comes straight from LETTERS and not through Words, so it is the same
        // in every language and the recipe does not set `words`.
        registry.Register("Ui/BingoNumbersCard/header_" + name,
                          {{110, 110}, [letter](SpritePainter& p, const SpritePaintContext& c) {
                               CardHeader(p, c, letter);
                           }});
    }
    // These recipes do not depend on a letter, so the functions are passed directly without a
    // lambda.
    registry.Register("Ui/BingoNumbersCard/star", {{100, 100}, Star});
    registry.Register("Ui/BingoNumbersCard/marked", {{110, 110}, Daub});
    registry.Register("Ui/BingoNumbersCard/bingo", {{120, 120}, BingoLook});
    registry.Register("Ui/BingoNumbersCard/luck", {{64, 64}, Clover});
    registry.Register("Ui/BingoNumbersCard/luck_effect", {{180, 180}, LuckGlow});
    registry.Register("Ui/BingoNumbersCard/card_bg", {{680, 800}, CardBackground});
}

// The single entry point for all families; a new family has to be called from here, or its sprites
// are not registered along with the rest.
void RegisterGameSprites(SpriteRegistry& registry) {
    RegisterBallAndCardSprites(registry);
    RegisterItemSprites(registry);
    RegisterLetteringSprites(registry);
    RegisterCommonSprites(registry);
    RegisterFigureSprites(registry);
}

}  // namespace platform::render
