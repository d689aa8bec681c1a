// Panels, buttons, gauges, small icons, backgrounds and the tutorial pictures.
#include <cmath>
#include <string>

#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteRecipes.h"

namespace platform::render {
namespace {

using namespace art;

// Paints interface sprites from vector shapes and ties each painter to a string key and a design
// size. RegisterCommonSprites is the one entry point; the rest is private to this namespace. A
// painter gets the drawing target and a context with the pixel size and unit, then places its
// shapes either from the whole rectangle or from fractions of a Frame. Fills go from back to
// front, so the order of statements is the stacking order. Painters share constants but no
// changing state, so they can run in any order.
constexpr float PI = 3.14159265f;
const Color INK = Color::FromRgb(0x2B1B3D);

Rect Whole(const SpritePaintContext& c) {
    return {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
}

// The border is a larger copy of the panel filled underneath, so only its outer 5 units stay
// visible. The shadow must come first and the panel last, or the rim would cover the gradient.
void Panel(SpritePainter& p, const SpritePaintContext& c, Color top, Color bottom, Color border) {
    const float u = c.unit;
    // The margins are uneven: 12 units left and right, 8 above, 16 below, the extra room lying on
    // the side to which the shadow is shifted. At 600 by 500 with a unit of 1, the box is 576 by
    // 476 and ends at y 484.
    const Rect box{12 * u, 8 * u, static_cast<float>(c.width) - 24 * u,
                   static_cast<float>(c.height) - 24 * u};
    const Shape panel = shapes::RoundedRect(box, 40 * u);
    DropShadow(p, panel, 20 * u, 0.45f, {0, 10 * u});
    p.Fill(shapes::Grow(panel, 5 * u), border);
    p.Fill(panel, Paint::Linear({0, box.y}, {0, box.y + box.height}, top, bottom));
}

void Button(SpritePainter& p, const SpritePaintContext& c, Color base) {
    const Rect whole = Whole(c);
    // Margins here are shares of the sprite's size, not units: 2% at each side, 4% above and 6%
    // below.
    const Rect box{whole.width * 0.02f, whole.height * 0.04f, whole.width * 0.96f, whole.height * 0.9f};
    // The radius is capped at 45% of the height, so the corners of a low button never meet. At 300
    // by 110 and unit 1, the box is 99 high and 44 wins over 44.55; a box 45 high gets 20.25.
    ButtonBody(p, box, std::min(box.height * 0.45f, 44 * c.unit), base);
}

// Gauges lie along their longer side, so one sprite serves bars and columns.
void GaugeTrack(SpritePainter& p, const SpritePaintContext& c) {
    const Rect whole = Whole(c);
    const float thickness = std::min(whole.width, whole.height);
    // A square sprite counts as horizontal here, and GaugeFill uses the same test, so a track and
    // its fill agree on direction.
    const bool across = whole.width >= whole.height;
    const Shape track = shapes::RoundedRect(whole, thickness / 2);
    // The gradient runs across the thickness: downwards for a bar, left to right for a column.
    const Vector2 to = across ? Vector2{0, whole.height} : Vector2{whole.width, 0};
    p.Fill(track, Paint::Linear({0, 0}, to, Color::FromRgb(0x140A2E), Color::FromRgb(0x3A2A66)));
    // The rim is 6% of the thickness but at least one pixel, so it does not vanish on thin gauges.
    // A 40 pixel track gets 2.4.
    p.Fill(shapes::Outline(track, std::max(1.0f, thickness * 0.06f)), Color::FromRgb(0xFFE9A8), 1, 0.9f);
}

void GaugeFill(SpritePainter& p, const SpritePaintContext& c, Color from, Color to) {
    const Rect whole = Whole(c);
    const float thickness = std::min(whole.width, whole.height);
    const bool across = whole.width >= whole.height;
    // The gap keeps the track visible around the fill when both have the same size. A thickness of
    // 40 gives 4.8, which leaves a bar 30.4 thick with radius 15.2, exactly half, so the ends are
    // round. A thickness of 2 or less leaves no bar.
    const float inset = std::max(1.0f, thickness * 0.12f);
    const Rect bar{inset, inset, whole.width - 2 * inset, whole.height - 2 * inset};
    const Shape fill = shapes::RoundedRect(bar, (thickness - 2 * inset) / 2);
    // The colour runs along the gauge (bottom to top for a column); the shine lies across it.
    const Vector2 start = across ? Vector2{bar.x, 0} : Vector2{0, bar.y + bar.height};
    const Vector2 end = across ? Vector2{bar.x + bar.width, 0} : Vector2{0, bar.y};
    p.Fill(fill, Paint::Linear(start, end, from, to));
    const Vector2 shineFrom = across ? Vector2{0, bar.y} : Vector2{bar.x, 0};
    const Vector2 shineTo = across ? Vector2{0, bar.y + bar.height} : Vector2{bar.x + bar.width, 0};
    // This second fill is translucent and must follow the colour. White fades to 0.1 before the
    // stops change to black at zero alpha, which keeps the change from highlight to shade soft
    // around the middle.
    p.Fill(fill, Paint::Linear(shineFrom, shineTo,
                               {{0, WithAlpha(Color::white(), 0.55f)},
                                {0.45f, WithAlpha(Color::white(), 0.1f)},
                                {0.5f, WithAlpha(Color::black(), 0)},
                                {1, WithAlpha(Color::black(), 0.25f)}}));
}

void Circle(SpritePainter& p, const SpritePaintContext& c) {
    const Rect w = Whole(c);
    // The half pixel taken off each radius keeps the edge just inside the sprite. A sprite that is
    // not square gives an ellipse.
    p.Fill(shapes::Ellipse({w.width / 2, w.height / 2}, {w.width / 2 - 0.5f, w.height / 2 - 0.5f}),
           Color::white());
}

void Rounded(SpritePainter& p, const SpritePaintContext& c) {
    p.Fill(shapes::RoundedRect(Whole(c), 24 * c.unit), Color::white());
}

void Glow(SpritePainter& p, const SpritePaintContext& c) {
    const Rect w = Whole(c);
    // The shorter side sets the radius, so the glow stays round in any sprite. Alpha reaches zero
    // exactly at that radius, so the circle's edge does not show.
    const float r = std::min(w.width, w.height) / 2;
    p.Fill(shapes::Circle({w.width / 2, w.height / 2}, r),
           Paint::Radial({w.width / 2, w.height / 2}, r, WithAlpha(Color::white(), 1),
                         WithAlpha(Color::white(), 0)));
}

void IconPause(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    p.Fill(shapes::RoundedRect(f.R(0.26f, 0.2f, 0.17f, 0.6f), f.L(0.05f)), Color::white());
    p.Fill(shapes::RoundedRect(f.R(0.57f, 0.2f, 0.17f, 0.6f), f.L(0.05f)), Color::white());
}

void IconClose(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    p.Fill(shapes::Union(shapes::Capsule(f.P(0.25f, 0.25f), f.P(0.75f, 0.75f), f.L(0.08f)),
                         shapes::Capsule(f.P(0.75f, 0.25f), f.P(0.25f, 0.75f), f.L(0.08f))),
           Color::white());
}

void IconArrow(SpritePainter& p, const SpritePaintContext& c, bool right) {
    const Frame f = Frame::Fit(c);
    // The left arrow mirrors the right one about 0.5: 0.72 becomes 0.28 and 0.38 becomes 0.62.
    // Change both values of a pair together.
    const float tip = right ? 0.72f : 0.28f, back = right ? 0.38f : 0.62f;
    p.Fill(shapes::Union(shapes::Capsule(f.P(back, 0.22f), f.P(tip, 0.5f), f.L(0.08f)),
                         shapes::Capsule(f.P(tip, 0.5f), f.P(back, 0.78f), f.L(0.08f))),
           Color::white());
}

void IconGear(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    Shape gear = shapes::Circle(f.P(0.5f, 0.5f), f.L(0.3f));
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * 45.0f * PI / 180.0f;
        const Vector2 d{std::cos(a), std::sin(a)};
        // Each tooth is a capsule from the centre out to 0.38, and only the part beyond the 0.3
        // disc shows as a tooth. Eight steps of 45 degrees close the circle.
        gear = shapes::Union(gear,
                             shapes::Capsule(f.P(0.5f, 0.5f), f.P(0.5f, 0.5f) + d * f.L(0.38f), f.L(0.07f)));
    }
    // The hole is cut after all the unions. Cut earlier, it would be filled again by the teeth,
    // which start at the centre.
    p.Fill(shapes::Subtract(gear, shapes::Circle(f.P(0.5f, 0.5f), f.L(0.13f))), Color::white());
}

void LockIcon(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    p.Fill(Arc(f.P(0.5f, 0.42f), f.L(0.2f), f.L(0.07f), 180, 360), INK);
    // The legs start where the arc ends: centre 0.5 plus or minus radius 0.2 gives x 0.3 and 0.7
    // at y 0.42. They run on to 0.5, below the body's top at 0.46, so the body painted later hides
    // their ends.
    p.Fill(shapes::Capsule(f.P(0.3f, 0.42f), f.P(0.3f, 0.5f), f.L(0.07f)), INK);
    p.Fill(shapes::Capsule(f.P(0.7f, 0.42f), f.P(0.7f, 0.5f), f.L(0.07f)), INK);
    const Rect body = f.R(0.16f, 0.46f, 0.68f, 0.46f);
    p.Fill(shapes::Grow(shapes::RoundedRect(body, f.L(0.08f)), f.L(0.04f)), INK);
    p.Fill(shapes::RoundedRect(body, f.L(0.08f)),
           Paint::Linear({0, body.y}, {0, body.y + body.height}, Color::FromRgb(0xFFE082),
                         Color::FromRgb(0xF9A825)));
    p.Fill(shapes::Circle(f.P(0.5f, 0.64f), f.L(0.06f)), INK);
    p.Fill(shapes::Capsule(f.P(0.5f, 0.64f), f.P(0.5f, 0.78f), f.L(0.03f)), INK);
}

void WindMark(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    const Vector2 centre = f.P(0.5f, 0.5f);
    for (int k = 0; k < 3; ++k) {
        const float start = static_cast<float>(k) * 120.0f;
        // Starts at 0, 120 and 240 degrees with sweeps of 80 leave gaps of 40 between the swirls.
        // Those gaps keep the dark rim of one swirl from painting over the white of the one
        // before.
        const Shape swirl = Arc(centre, f.L(0.34f), f.L(0.05f), start, start + 80);
        p.Fill(shapes::Grow(swirl, f.L(0.03f)), WithAlpha(Color::FromRgb(0x01579B), 0.8f));
        p.Fill(swirl, Color::white());
    }
}

void OopsFace(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    const Vector2 centre = f.P(0.5f, 0.5f);
    DropShadow(p, shapes::Circle(centre, f.L(0.45f)), f.L(0.04f), 0.4f, {0, f.L(0.02f)});
    p.Fill(shapes::Circle(centre, f.L(0.45f)), INK);
    // The disc is 0.03 smaller than the ink below, which leaves the outline. The gradient's centre
    // lies about 0.18 up and left of the face's centre, so the far edge is 0.18 + 0.42 = 0.6 away,
    // just where the darker colour is reached.
    p.Fill(shapes::Circle(centre, f.L(0.42f)),
           Paint::Radial(f.P(0.4f, 0.35f), f.L(0.6f), Color::FromRgb(0xCE93D8), Color::FromRgb(0x7B1FA2)));
    p.Fill(shapes::Circle(f.P(0.36f, 0.42f), f.L(0.06f)), INK);
    p.Fill(shapes::Circle(f.P(0.64f, 0.42f), f.L(0.06f)), INK);
    // The arc's centre lies well below the mouth, so only the top of its circle is drawn and the
    // corners turn down. The middle is at 0.8 - 0.17 = 0.63, the ends near 0.68.
    p.Fill(Arc(f.P(0.5f, 0.8f), f.L(0.17f), f.L(0.035f), 225, 315), INK);
    Highlight(p, f.P(0.4f, 0.24f), {f.L(0.16f), f.L(0.06f)}, 0.5f);
}

// Confetti dots from a fixed integer hash, so the background is the same on every run.
std::uint32_t Hash(std::uint32_t v) {
    // Unsigned arithmetic wraps, so the result is the same on every platform. Each step can be
    // undone, so different inputs give different results. Zero stays zero, which is why the seeds
    // below start at 1.
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}

void Background(SpritePainter& p, const SpritePaintContext& c, Color top, Color bottom) {
    const Rect w = Whole(c);
    p.Fill(shapes::RoundedRect(w, 0), Paint::Linear({0, 0}, {0, w.height}, top, bottom), 0.001f);
    // A faint light in the upper part, fading to nothing at its edge. At 1080 by 1920 it is
    // centred at (540, 576) with radius 864, so it runs past the top and sides and ends at y 1440.
    p.Fill(shapes::Circle({w.width * 0.5f, w.height * 0.3f}, w.width * 0.8f),
           Paint::Radial({w.width * 0.5f, w.height * 0.3f}, w.width * 0.8f, WithAlpha(Color::white(), 0.16f),
                         WithAlpha(Color::white(), 0)));
    for (std::uint32_t k = 0; k < 70; ++k) {
        // Each dot takes three seeds of its own: 1, 2, 3 for the first and 208, 209, 210 for the
        // last. Changing the multiplier or offsets moves the whole pattern. Positions are
        // fractions below 1 of the sprite's size.
        const float x = static_cast<float>(Hash(k * 3 + 1) % 10000) / 10000.0f * w.width;
        const float y = static_cast<float>(Hash(k * 3 + 2) % 10000) / 10000.0f * w.height;
        // The remainder is 0 to 8, so radii run from 3 to 11 units.
        const float r = (3.0f + static_cast<float>(Hash(k * 3 + 3) % 9)) * c.unit;
        p.Fill(shapes::Circle({x, y}, r), WithAlpha(LetterColor(static_cast<int>(k % 5)), 0.35f), r * 0.6f);
    }
}

// Paints a five by five card. Cells are square and sized from the area's width alone, so the area
// should be square too. markedLine is a row counted from 0 at the top; -1 matches no row and
// leaves just the centre star.
void MiniCard(SpritePainter& p, const Frame& f, Rect area, int markedLine) {
    const float cell = area.width / 5;
    for (int col = 0; col < 5; ++col) {
        for (int row = 0; row < 5; ++row) {
            // A margin of 6% on both sides and a tile of 88% fill the cell exactly.
            const Rect r{area.x + cell * static_cast<float>(col) + cell * 0.06f,
                         area.y + cell * static_cast<float>(row) + cell * 0.06f, cell * 0.88f, cell * 0.88f};
            p.Fill(shapes::RoundedRect(r, cell * 0.18f), Shade(LetterColor(col), 0.8f));
            // The centre is tested in the same condition, so marking row 2 still paints one star
            // there, not two.
            if (row == markedLine || (col == 2 && row == 2)) {
                p.Fill(
                    shapes::Star({r.x + r.width / 2, r.y + r.height / 2}, r.width * 0.42f, r.width * 0.19f),
                    Color::FromRgb(0xFFB300));
            }
        }
    }
    (void)f;
}

// Steps 0, 1 and 2 have their own scene, and any other number gets the trophy. The rounded board
// is painted first, under every scene.
void TutorialPicture(SpritePainter& p, const SpritePaintContext& c, int step) {
    const Frame f = Frame::Fit(c);
    const Rect board = f.R(0.04f, 0.04f, 0.92f, 0.92f);
    p.Fill(shapes::RoundedRect(board, f.L(0.06f)),
           Paint::Linear({0, board.y}, {0, board.y + board.height}, Color::FromRgb(0x7E57C2),
                         Color::FromRgb(0x4527A0)));
    if (step == 0) {
        MiniCard(p, f, f.R(0.12f, 0.3f, 0.62f, 0.62f), -1);
        // The ball comes after the card because it overlaps the card's upper right corner: it
        // spans x 0.65 to 0.91, while the card ends at 0.74.
        GlossyBall(p, f.P(0.78f, 0.22f), f.L(0.13f), LetterColor(3));
        p.Fill(shapes::Circle(f.P(0.78f, 0.22f), f.L(0.08f)), Color::white());
    } else if (step == 1) {
        MiniCard(p, f, f.R(0.12f, 0.12f, 0.76f, 0.76f), -1);
        // This lands on the tile in column 1, row 1, whose centre is 0.12 + 1.5 * 0.152 = 0.348.
        // Moving or resizing the card means moving the dot and the finger as well.
        p.Fill(shapes::Circle(f.P(0.35f, 0.35f), f.L(0.07f)), WithAlpha(Color::FromRgb(0xE91E63), 0.85f));
        const std::vector<Vector2> finger{f.P(0.38f, 0.4f), f.P(0.5f, 0.62f), f.P(0.62f, 0.9f),
                                          f.P(0.8f, 0.78f), f.P(0.6f, 0.52f)};
        p.Fill(shapes::Grow(shapes::Polygon(finger), f.L(0.04f)), INK);
        p.Fill(shapes::Grow(shapes::Polygon(finger), f.L(0.025f)), Color::FromRgb(0xFFE0C2));
    } else if (step == 2) {
        MiniCard(p, f, f.R(0.12f, 0.12f, 0.76f, 0.76f), 2);
        // The frame is placed by hand around row 2. With cells of 0.152 the row spans 0.424 to
        // 0.576, and the frame runs from 0.41 to 0.59.
        p.Fill(shapes::Outline(shapes::RoundedRect(f.R(0.1f, 0.41f, 0.8f, 0.18f), f.L(0.05f)), f.L(0.012f)),
               Color::FromRgb(0xFFEB3B));
    } else {
        // A trophy.
        const Vector2 cup = f.P(0.5f, 0.4f);
        // The handles are half circles open towards the cup, and the bowl is painted after them.
        p.Fill(Arc(cup + Vector2{-f.L(0.22f), 0}, f.L(0.09f), f.L(0.025f), 90, 270),
               Color::FromRgb(0xFFC107));
        p.Fill(Arc(cup + Vector2{f.L(0.22f), 0}, f.L(0.09f), f.L(0.025f), -90, 90), Color::FromRgb(0xFFC107));
        const std::vector<Vector2> bowl{f.P(0.28f, 0.25f), f.P(0.72f, 0.25f), f.P(0.62f, 0.56f),
                                        f.P(0.38f, 0.56f)};
        p.Fill(shapes::Polygon(bowl),
               Paint::Linear(f.P(0.3f, 0), f.P(0.7f, 0), Color::FromRgb(0xFFF59D), Color::FromRgb(0xFF8F00)));
        p.Fill(shapes::RoundedRect(f.R(0.45f, 0.55f, 0.1f, 0.15f), 0), Color::FromRgb(0xF9A825));
        p.Fill(shapes::RoundedRect(f.R(0.32f, 0.7f, 0.36f, 0.1f), f.L(0.02f)), Color::FromRgb(0x8D6E63));
        p.Fill(shapes::Star(f.P(0.5f, 0.38f), f.L(0.08f), f.L(0.035f)), Color::white());
    }
}

}  // namespace

// Keys are plain strings, so a painter's function name can change freely but a key cannot without
// its users. Plain functions are passed as they are; painters with extra parameters are wrapped in
// lambdas that supply them.
void RegisterCommonSprites(SpriteRegistry& registry) {
    registry.Register("Ui/Common/panel", {{600, 500}, [](SpritePainter& p, const SpritePaintContext& c) {
                                              Panel(p, c, Color::FromRgb(0xFFFFFF), Color::FromRgb(0xEDE7F6),
                                                    Color::FromRgb(0xB39DDB));
                                          }});
    registry.Register("Ui/Common/panel_dark", {{600, 500}, [](SpritePainter& p, const SpritePaintContext& c) {
                                                   Panel(p, c, Color::FromRgb(0x3A2470),
                                                         Color::FromRgb(0x1E1240), Color::FromRgb(0xFFD54F));
                                               }});
    const std::pair<const char*, unsigned> buttons[] = {{"green", 0x3DBE4C},  {"blue", 0x2F8CF0},
                                                        {"red", 0xE8413A},    {"yellow", 0xFFB81C},
                                                        {"purple", 0x8E4FD6}, {"gray", 0x8C97A8}};
    for (const auto& [name, rgb] : buttons) {
        // The colour is copied into a local and captured by value, because the loop variables are
        // gone after each pass. Capturing a structured binding directly is not allowed in C++17.
        const Color base = Color::FromRgb(rgb);
        registry.Register(
            std::string("Ui/Common/btn_") + name,
            {{300, 110}, [base](SpritePainter& p, const SpritePaintContext& c) { Button(p, c, base); }});
    }
    // The track has the same design size as the fills below, so the inset in GaugeFill leaves an
    // even border.
    registry.Register("Ui/Common/gauge_bg", {{600, 40}, GaugeTrack});
    // The first colour is at the left of a bar or the bottom of a column, the second at the other
    // end.
    const std::tuple<const char*, unsigned, unsigned> fills[] = {
        {"Ui/Game/gauge_item_fill", 0x4DD0E1, 0x2962FF},
        {"Ui/Game/gauge_fever_fill", 0xFFEB3B, 0xFF3D00},
        {"Ui/Game/ball_timer_fill", 0xB2FF59, 0x2E7D32},
        {"Ui/Game/time_fill", 0x80D8FF, 0x7C4DFF}};
    for (const auto& [path, from, to] : fills) {
        const Color a = Color::FromRgb(from), b = Color::FromRgb(to);
        registry.Register(path, {{600, 40}, [a, b](SpritePainter& p, const SpritePaintContext& c) {
                                     GaugeFill(p, c, a, b);
                                 }});
    }
    registry.Register("Ui/Common/circle", {{100, 100}, Circle});
    registry.Register("Ui/Common/rounded", {{100, 100}, Rounded});
    registry.Register("Ui/Common/glow", {{200, 200}, Glow});
    registry.Register("Ui/Common/icon_pause", {{80, 80}, IconPause});
    registry.Register("Ui/Common/icon_close", {{80, 80}, IconClose});
    registry.Register(
        "Ui/Common/icon_arrow_left",
        {{80, 80}, [](SpritePainter& p, const SpritePaintContext& c) { IconArrow(p, c, false); }});
    registry.Register(
        "Ui/Common/icon_arrow_right",
        {{80, 80}, [](SpritePainter& p, const SpritePaintContext& c) { IconArrow(p, c, true); }});
    registry.Register("Ui/Common/icon_settings", {{80, 80}, IconGear});
    registry.Register("Ui/Game/lock_icon", {{64, 64}, LockIcon});
    registry.Register("Ui/Game/wind_mark", {{160, 160}, WindMark});
    registry.Register("Ui/Game/oops", {{140, 140}, OopsFace});
    registry.Register("Ui/Game/bg", {{1080, 1920}, [](SpritePainter& p, const SpritePaintContext& c) {
                                         Background(p, c, Color::FromRgb(0x3B1D8F), Color::FromRgb(0x12093A));
                                     }});
    registry.Register("Ui/Title/bg", {{1080, 1920}, [](SpritePainter& p, const SpritePaintContext& c) {
                                          Background(p, c, Color::FromRgb(0x2A62D8),
                                                     Color::FromRgb(0x5B1A9E));
                                      }});
    // Step 5 has no scene of its own and falls through to the trophy. A new number added here
    // would show the trophy too until TutorialPicture gets a branch for it.
    for (int step : {0, 1, 2, 5}) {
        registry.Register("Ui/Tutorial/tutorial_img_" + std::to_string(step),
                          {{560, 560}, [step](SpritePainter& p, const SpritePaintContext& c) {
                               TutorialPicture(p, c, step);
                           }});
    }
}

}  // namespace platform::render
