// The power-up icons: "Ui/Item/" + the item type's name, each a badge with a pictogram.
#include <cmath>

#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteRecipes.h"

namespace platform::render {
namespace {

using namespace art;

// Paints the item icons and registers them at one common size. Each painter fits a Frame, lays
// down a coloured Badge and then stacks its pictogram on it, so the Badge call must stay first.
// Dark borders come from painting a larger ink shape and then a smaller coloured one over it.
// Polar, Label and Stopwatch are shared helpers; Stopwatch serves both a large dial and a small
// one.
constexpr float PI = 3.14159265f;
const Color INK = Color::FromRgb(0x2B1B3D);

// Since y grows downwards, angles run clockwise from the right: 0 is right, 90 is down and -90 is
// up. Radius 10 at -90 around (0, 0) gives (0, -10).
Vector2 Polar(Vector2 centre, float radius, float degrees) {
    return {centre.x + radius * std::cos(degrees * PI / 180.0f),
            centre.y + radius * std::sin(degrees * PI / 180.0f)};
}

LetteringStyle Label(Color top, Color bottom) {
    LetteringStyle s;
    s.top = top;
    s.bottom = bottom;
    s.outline = INK;
    s.outlineWidth = 0.12f;
    return s;
}

// The centre and radius are in pixels, not fractions, so callers convert them with the Frame
// first. Stroke widths and the rim follow the Frame and not the radius, so a small dial has
// relatively thicker lines.
void Stopwatch(SpritePainter& p, const Frame& f, Vector2 c, float r) {
    // The crown reaches from 0.1 to 0.01 above the dial. The ink disc painted later covers its
    // lowest 0.02, which joins the two without a gap.
    p.Fill(shapes::RoundedRect({c.x - f.L(0.05f), c.y - r - f.L(0.1f), f.L(0.1f), f.L(0.09f)}, f.L(0.02f)),
           INK);
    p.Fill(shapes::Capsule(Polar(c, r + f.L(0.02f), -45), Polar(c, r + f.L(0.07f), -45), f.L(0.025f)), INK);
    p.Fill(shapes::Circle(c, r + f.L(0.03f)), INK);
    p.Fill(shapes::Circle(c, r),
           Paint::Linear({0, c.y - r}, {0, c.y + r}, Color::white(), Color::FromRgb(0xD7DDE8)));
    for (int k = 0; k < 12; ++k) {
        // Twelve ticks at 30 degree steps, from 78% to 88% of the radius, so they stay clear of
        // the rim.
        p.Fill(shapes::Capsule(Polar(c, r * 0.78f, static_cast<float>(k) * 30),
                               Polar(c, r * 0.88f, static_cast<float>(k) * 30), f.L(0.008f)),
               INK, 1, 0.7f);
    }
    // One hand points straight up and the red one, at 20 degrees, slightly below the right. The
    // hub follows to cover the point where they meet.
    p.Fill(shapes::Capsule(c, Polar(c, r * 0.6f, -90), f.L(0.022f)), INK);
    p.Fill(shapes::Capsule(c, Polar(c, r * 0.45f, 20), f.L(0.022f)), Color::FromRgb(0xE53935));
    p.Fill(shapes::Circle(c, f.L(0.03f)), INK);
}

void AddTime(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    Badge(p, f, Color::FromRgb(0x43A047));
    // The dial sits left of the middle, and the label painted after it overlaps its lower right
    // part.
    Stopwatch(p, f, f.P(0.45f, 0.52f), f.L(0.22f));
    Lettering(p, c.fonts, "+5", f.R(0.52f, 0.55f, 0.34f, 0.26f),
              Label(Color::FromRgb(0xFFF59D), Color::FromRgb(0xFFB300)));
}

void FreeMarking(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    Badge(p, f, Color::FromRgb(0xD81B60));
    // A dauber: the bottle, its cap, and the dot it leaves.
    p.Fill(shapes::Circle(f.P(0.36f, 0.68f), f.L(0.12f)), WithAlpha(Color::FromRgb(0xFFEB3B), 0.9f));
    const std::vector<Vector2> bottle{f.P(0.42f, 0.62f), f.P(0.5f, 0.7f), f.P(0.76f, 0.44f),
                                      f.P(0.68f, 0.36f)};
    // Growing the same outline by 0.05 and then 0.03 leaves an ink border 0.02 wide. The bottle
    // comes after the yellow dot so that it lies over it.
    p.Fill(shapes::Grow(shapes::Polygon(bottle), f.L(0.05f)), INK);
    p.Fill(
        shapes::Grow(shapes::Polygon(bottle), f.L(0.03f)),
        Paint::Linear(f.P(0.4f, 0.4f), f.P(0.7f, 0.7f), Color::FromRgb(0xFFF176), Color::FromRgb(0xFBC02D)));
    // The cap starts near the middle of the bottle's upper end, about (0.72, 0.4), and continues
    // along the same diagonal.
    p.Fill(shapes::Capsule(f.P(0.73f, 0.39f), f.P(0.8f, 0.32f), f.L(0.075f)), INK);
    p.Fill(shapes::Capsule(f.P(0.73f, 0.39f), f.P(0.8f, 0.32f), f.L(0.055f)), Color::FromRgb(0x8E24AA));
    Lettering(p, c.fonts, Words("Sprite/ItemFree", "FREE"), f.R(0.17f, 0.15f, 0.5f, 0.2f),
              Label(Color::white(), Color::FromRgb(0xFFE0F0)));
}

void GoldenBall(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    Badge(p, f, Color::FromRgb(0x283593));
    GlossyBall(p, f.P(0.5f, 0.5f), f.L(0.27f), Color::FromRgb(0xFFB300));
    p.Fill(shapes::Star(f.P(0.5f, 0.52f), f.L(0.15f), f.L(0.065f)), Color::FromRgb(0xFFF8E1));
    // The outline needs exactly the star filled above, so centre and radii must be changed in both
    // lines.
    p.Fill(shapes::Outline(shapes::Star(f.P(0.5f, 0.52f), f.L(0.15f), f.L(0.065f)), f.L(0.006f)),
           Color::FromRgb(0xC67C00));
    Highlight(p, f.P(0.42f, 0.33f), {f.L(0.1f), f.L(0.045f)}, 0.8f);
    // The sparkles stand clear of the ball: the nearest centre is about 0.34 from the middle, and
    // 0.34 - 0.05 is still more than the ball's radius of 0.27.
    for (Vector2 s : {f.P(0.22f, 0.28f), f.P(0.78f, 0.3f), f.P(0.75f, 0.74f)}) {
        p.Fill(shapes::Star(s, f.L(0.05f), f.L(0.015f), 4), Color::FromRgb(0xFFF59D));
    }
}

void BallBooster(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    Badge(p, f, Color::FromRgb(0xF4511E));
    for (int k = 0; k < 3; ++k) {
        const float y = 0.4f + 0.1f * static_cast<float>(k);
        // The streaks lie at y 0.4, 0.5 and 0.6 and run on to x 0.42. The ball's left edge is at
        // 0.38, so painting it afterwards hides their ends.
        p.Fill(shapes::Capsule(f.P(0.2f, y), f.P(0.42f, y), f.L(0.02f)), WithAlpha(Color::white(), 0.85f));
    }
    GlossyBall(p, f.P(0.58f, 0.5f), f.L(0.2f), Color::FromRgb(0x1E88E5));
    Highlight(p, f.P(0.53f, 0.39f), {f.L(0.08f), f.L(0.035f)}, 0.8f);
}

void Wind(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    Badge(p, f, Color::FromRgb(0x039BE5));
    const Color white = Color::white();
    // Three gusts, each a line ending in a curl.
    p.Fill(shapes::Union(shapes::Capsule(f.P(0.2f, 0.38f), f.P(0.6f, 0.38f), f.L(0.035f)),
                         Arc(f.P(0.6f, 0.29f), f.L(0.09f), f.L(0.035f), -200, 90)),
           white);
    // The arc begins at -90 degrees, the top of its circle: 0.62 - 0.1 = 0.52, the height of the
    // line, so the two meet at x 0.7. The gust above joins at 90 degrees, the bottom of its
    // circle, and curls upwards instead.
    p.Fill(shapes::Union(shapes::Capsule(f.P(0.18f, 0.52f), f.P(0.7f, 0.52f), f.L(0.035f)),
                         Arc(f.P(0.7f, 0.62f), f.L(0.1f), f.L(0.035f), -90, 200)),
           white);
    p.Fill(shapes::Capsule(f.P(0.28f, 0.66f), f.P(0.5f, 0.66f), f.L(0.035f)), WithAlpha(white, 0.85f));
}

void Joker(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    Badge(p, f, Color::FromRgb(0x6A1B9A));
    // The three arrays are read with the same index, so colour, tip and base of a cone must stay
    // in the same position.
    const Color colours[] = {Color::FromRgb(0xE53935), Color::FromRgb(0xFDD835), Color::FromRgb(0x43A047)};
    const Vector2 tips[] = {f.P(0.2f, 0.3f), f.P(0.5f, 0.17f), f.P(0.8f, 0.3f)};
    const float bases[][2] = {{0.26f, 0.46f}, {0.4f, 0.6f}, {0.54f, 0.74f}};
    for (int k = 0; k < 3; ++k) {
        const std::vector<Vector2> cone{f.P(bases[k][0], 0.64f), tips[k], f.P(bases[k][1], 0.64f)};
        // Neighbouring bases overlap, for example between 0.4 and 0.46, so each cone partly covers
        // the one to its left. All end at y 0.64, behind the band that is painted later from 0.6
        // to 0.74.
        p.Fill(shapes::Grow(shapes::Polygon(cone), f.L(0.02f)), INK);
        p.Fill(shapes::Polygon(cone),
               Paint::Linear(tips[k], f.P(0.5f, 0.64f), Shade(colours[k], 0.3f), Shade(colours[k], -0.2f)));
    }
    // A separate loop after the cones keeps every bell on top of all of them.
    for (const Vector2& tip : tips) {
        p.Fill(shapes::Circle(tip, f.L(0.06f)), INK);
        p.Fill(shapes::Circle(tip, f.L(0.045f)),
               Paint::Radial(tip - Vector2{f.L(0.015f), f.L(0.015f)}, f.L(0.06f), Color::FromRgb(0xFFFDE7),
                             Color::FromRgb(0xFFB300)));
    }
    const Rect band = f.R(0.22f, 0.6f, 0.56f, 0.14f);
    p.Fill(shapes::Grow(shapes::RoundedRect(band, f.L(0.05f)), f.L(0.02f)), INK);
    p.Fill(shapes::RoundedRect(band, f.L(0.05f)),
           Paint::Linear({0, band.y}, {0, band.y + band.height}, Color::FromRgb(0xFFF59D),
                         Color::FromRgb(0xF9A825)));
    for (int k = 0; k < 3; ++k) {
        // The stars land at x 0.34, 0.5 and 0.66, at the band's middle height of 0.67.
        p.Fill(shapes::Star(f.P(0.34f + 0.16f * static_cast<float>(k), 0.67f), f.L(0.035f), f.L(0.015f)),
               Color::FromRgb(0x8E24AA));
    }
}

void Cannon(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    Badge(p, f, Color::FromRgb(0xC62828));
    const std::vector<Vector2> barrel{f.P(0.22f, 0.62f), f.P(0.66f, 0.26f), f.P(0.76f, 0.38f),
                                      f.P(0.34f, 0.74f)};
    p.Fill(shapes::Grow(shapes::Polygon(barrel), f.L(0.03f)), INK);
    p.Fill(shapes::Grow(shapes::Polygon(barrel), f.L(0.01f)),
           Paint::Linear(f.P(0.6f, 0.25f), f.P(0.7f, 0.45f), Color::FromRgb(0x90A4AE),
                         Color::FromRgb(0x37474F)));
    p.Fill(shapes::Capsule(f.P(0.64f, 0.24f), f.P(0.79f, 0.4f), f.L(0.05f)), INK);
    p.Fill(shapes::Capsule(f.P(0.65f, 0.26f), f.P(0.77f, 0.39f), f.L(0.03f)), Color::FromRgb(0x78909C));
    const Vector2 wheel = f.P(0.36f, 0.68f);
    // The wheel is painted after the barrel and covers its lower end.
    p.Fill(shapes::Circle(wheel, f.L(0.16f)), INK);
    p.Fill(shapes::Circle(wheel, f.L(0.13f)),
           Paint::Radial(wheel, f.L(0.14f), Color::FromRgb(0xBCAAA4), Color::FromRgb(0x6D4C41)));
    for (int k = 0; k < 6; ++k) {
        // Six spokes at 60 degree steps, turned by 15. They stop at 0.11, inside the 0.13 disc,
        // and the hub covers where they meet.
        p.Fill(shapes::Capsule(wheel, Polar(wheel, f.L(0.11f), static_cast<float>(k) * 60 + 15), f.L(0.015f)),
               INK, 1, 0.8f);
    }
    p.Fill(shapes::Circle(wheel, f.L(0.035f)), Color::FromRgb(0xFFCA28));
    p.Fill(shapes::Star(f.P(0.82f, 0.22f), f.L(0.09f), f.L(0.035f), 6, 15), Color::FromRgb(0xFFEB3B));
}

void LockTime(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    Badge(p, f, Color::FromRgb(0x00897B));
    const Vector2 top = f.P(0.5f, 0.42f);
    // All three ink parts come before any grey part. Finishing the arc first would let the ink of
    // the legs cut across its grey ends, which meet them at x 0.36 and 0.64.
    p.Fill(Arc(top, f.L(0.14f), f.L(0.05f), 180, 360), INK);
    p.Fill(shapes::Capsule(f.P(0.36f, 0.42f), f.P(0.36f, 0.52f), f.L(0.05f)), INK);
    p.Fill(shapes::Capsule(f.P(0.64f, 0.42f), f.P(0.64f, 0.52f), f.L(0.05f)), INK);
    p.Fill(Arc(top, f.L(0.14f), f.L(0.03f), 180, 360), Color::FromRgb(0xCFD8DC));
    p.Fill(shapes::Capsule(f.P(0.36f, 0.42f), f.P(0.36f, 0.52f), f.L(0.03f)), Color::FromRgb(0xCFD8DC));
    p.Fill(shapes::Capsule(f.P(0.64f, 0.42f), f.P(0.64f, 0.52f), f.L(0.03f)), Color::FromRgb(0xCFD8DC));
    const Rect body = f.R(0.27f, 0.48f, 0.46f, 0.32f);
    p.Fill(shapes::Grow(shapes::RoundedRect(body, f.L(0.06f)), f.L(0.025f)), INK);
    p.Fill(shapes::RoundedRect(body, f.L(0.06f)),
           Paint::Linear({0, body.y}, {0, body.y + body.height}, Color::FromRgb(0xFFE082),
                         Color::FromRgb(0xF9A825)));
    // Painted last, over the lock's body. Its crown rises to 0.645 - 0.09 - 0.1 = 0.455, level
    // with the top of the body's ink border.
    Stopwatch(p, f, f.P(0.5f, 0.645f), f.L(0.09f));
}

}  // namespace

// The part of the key after the last slash need not match the function's name, as LockTime shows.
// FreeMarking is the one painter here that gets its label through Words, and the one registered
// with the extra flag.
void RegisterItemSprites(SpriteRegistry& registry) {
    const Vector2 size{140, 140};
    registry.Register("Ui/Item/Item_AddTime", {size, AddTime});
    registry.Register("Ui/Item/Item_FreeMarking", {size, FreeMarking, true});  // "FREE" in its words
    registry.Register("Ui/Item/Item_GoldenBall", {size, GoldenBall});
    registry.Register("Ui/Item/Item_BallBooster", {size, BallBooster});
    registry.Register("Ui/Item/Item_Wind", {size, Wind});
    registry.Register("Ui/Item/Item_Joker", {size, Joker});
    registry.Register("Ui/Item/Item_Cannon", {size, Cannon});
    registry.Register("Ui/Item/Item_LockBingoBallTime", {size, LockTime});
}

}  // namespace platform::render
