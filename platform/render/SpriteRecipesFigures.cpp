// The little characters that walk along the bottom of the play screen's themes: the red-hooded
// girl and the wolf, the flying carpet, and the girl in the blue dress.
#include "platform/render/SpriteArt.h"
#include "platform/render/SpriteRecipes.h"

namespace platform::render {
namespace {

using namespace art;

// Paints four small figures and registers them under their sprite keys. Each painter fits a Frame
// to the sprite and places everything in fractions of it, so the figures scale with the sprite.
// They build a silhouette, cast its shadow, fill it and then add details on top, so later fills
// hide earlier ones. Eyes is shared by the figures with faces and must run after the face is
// filled.
const Color SKIN = Color::FromRgb(0xFFD7B5);
const Color INK = Color::FromRgb(0x2A1A33);

// The eyes sit at 0.5 minus and plus apart, so that value is half the distance between them. With
// 0.06 they land at 0.44 and 0.56.
void Eyes(SpritePainter& p, const Frame& f, float y, float apart, float size) {
    p.Fill(shapes::Circle(f.P(0.5f - apart, y), f.L(size)), INK);
    p.Fill(shapes::Circle(f.P(0.5f + apart, y), f.L(size)), INK);
}

void Redhood(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    const Color red = Color::FromRgb(0xE53935);
    // Hood and cape are joined into one shape so that the shadow and the outline follow the outer
    // edge. As separate shapes, the outline would cross the overlap between y 0.4 and 0.63.
    const Shape cape = shapes::Union(
        shapes::Circle(f.P(0.5f, 0.36f), f.L(0.27f)),
        shapes::Polygon({f.P(0.26f, 0.4f), f.P(0.74f, 0.4f), f.P(0.88f, 0.95f), f.P(0.12f, 0.95f)}));
    DropShadow(p, cape, f.L(0.04f), 0.35f, {0, f.L(0.02f)});
    p.Fill(cape, Paint::Linear(f.P(0, 0.1f), f.P(0, 0.95f), Shade(red, 0.2f), Shade(red, -0.25f)));
    p.Fill(shapes::Outline(cape, f.L(0.015f)), Shade(red, -0.55f));
    // The face is smaller than the hood and set 0.04 lower, so more red shows above it than below.
    p.Fill(shapes::Circle(f.P(0.5f, 0.4f), f.L(0.16f)), SKIN);
    Eyes(p, f, 0.39f, 0.06f, 0.022f);
    p.Fill(shapes::Ellipse(f.P(0.5f, 0.47f), {f.L(0.04f), f.L(0.018f)}), Color::FromRgb(0xD84343));
    p.Fill(shapes::Polygon({f.P(0.44f, 0.6f), f.P(0.56f, 0.6f), f.P(0.5f, 0.7f)}), Color::white());
}

void Wolf(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    const Color grey = Color::FromRgb(0x757575);
    const Shape ears = shapes::Union(shapes::Polygon({f.P(0.2f, 0.08f), f.P(0.42f, 0.3f), f.P(0.2f, 0.42f)}),
                                     shapes::Polygon({f.P(0.8f, 0.08f), f.P(0.58f, 0.3f), f.P(0.8f, 0.42f)}));
    // The ears are part of the head's shape, so one gradient and one outline cover both.
    const Shape head = shapes::Union(ears, shapes::Ellipse(f.P(0.5f, 0.55f), {f.L(0.36f), f.L(0.33f)}));
    DropShadow(p, head, f.L(0.04f), 0.35f, {0, f.L(0.02f)});
    p.Fill(head, Paint::Linear(f.P(0, 0.1f), f.P(0, 0.9f), Shade(grey, 0.25f), Shade(grey, -0.2f)));
    p.Fill(shapes::Outline(head, f.L(0.015f)), Shade(grey, -0.6f));
    // The muzzle goes before the nose, which lies on its upper part.
    p.Fill(shapes::Ellipse(f.P(0.5f, 0.7f), {f.L(0.2f), f.L(0.15f)}), Color::FromRgb(0xE0E0E0));
    p.Fill(shapes::Ellipse(f.P(0.5f, 0.62f), {f.L(0.07f), f.L(0.05f)}), INK);
    p.Fill(shapes::Circle(f.P(0.36f, 0.47f), f.L(0.055f)), Color::FromRgb(0xFFEB3B));
    p.Fill(shapes::Circle(f.P(0.64f, 0.47f), f.L(0.055f)), Color::FromRgb(0xFFEB3B));
    // The offset 0.14 puts the pupils at 0.36 and 0.64, the centres of the yellow discs above.
    // Move both together.
    Eyes(p, f, 0.47f, 0.14f, 0.025f);
}

void Carpet(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    const Color magenta = Color::FromRgb(0xD81B60);
    const Shape body =
        shapes::Polygon({f.P(0.16f, 0.42f), f.P(0.94f, 0.36f), f.P(0.84f, 0.66f), f.P(0.06f, 0.72f)});
    // The shadow falls 0.05 below the carpet, against 0.02 for the other figures, which makes it
    // seem to hover.
    DropShadow(p, body, f.L(0.05f), 0.35f, {0, f.L(0.05f)});
    p.Fill(body, Paint::Linear(f.P(0, 0.36f), f.P(0, 0.72f), Shade(magenta, 0.25f), Shade(magenta, -0.2f)));
    p.Fill(shapes::Outline(body, f.L(0.025f)), Color::FromRgb(0xFFC107));
    p.Fill(shapes::Polygon({f.P(0.4f, 0.5f), f.P(0.5f, 0.44f), f.P(0.6f, 0.5f), f.P(0.5f, 0.58f)}),
           Color::FromRgb(0xFFC107));
    // These repeat the four corners of the body and must change with them. Painted last, the dots
    // cover the corners of the golden outline.
    for (const Vector2 corner :
         {f.P(0.16f, 0.42f), f.P(0.94f, 0.36f), f.P(0.84f, 0.66f), f.P(0.06f, 0.72f)}) {
        p.Fill(shapes::Circle(corner, f.L(0.04f)), Color::FromRgb(0xFFD54F));
    }
}

void Alice(SpritePainter& p, const SpritePaintContext& c) {
    const Frame f = Frame::Fit(c);
    const Color blue = Color::FromRgb(0x42A5F5);
    const Color hair = Color::FromRgb(0xFFD54F);
    const Shape dress =
        shapes::Polygon({f.P(0.36f, 0.52f), f.P(0.64f, 0.52f), f.P(0.86f, 0.96f), f.P(0.14f, 0.96f)});
    // The joined shape serves the shadow alone. Hair and dress have different colours, so they are
    // filled separately, the dress second because the two overlap between y 0.52 and 0.54.
    const Shape whole = shapes::Union(dress, shapes::Circle(f.P(0.5f, 0.3f), f.L(0.24f)));
    DropShadow(p, whole, f.L(0.04f), 0.35f, {0, f.L(0.02f)});
    p.Fill(shapes::Circle(f.P(0.5f, 0.3f), f.L(0.24f)), hair);
    p.Fill(dress, Paint::Linear(f.P(0, 0.52f), f.P(0, 0.96f), Shade(blue, 0.2f), Shade(blue, -0.25f)));
    p.Fill(shapes::Polygon({f.P(0.42f, 0.6f), f.P(0.58f, 0.6f), f.P(0.66f, 0.92f), f.P(0.34f, 0.92f)}),
           Color::white());
    p.Fill(shapes::Circle(f.P(0.5f, 0.33f), f.L(0.16f)), SKIN);
    // The band crosses the top of the face, which starts at 0.17, so it has to follow the face.
    p.Fill(shapes::Capsule(f.P(0.3f, 0.2f), f.P(0.7f, 0.2f), f.L(0.035f)), INK);
    Eyes(p, f, 0.34f, 0.06f, 0.022f);
}

}  // namespace

void RegisterFigureSprites(SpriteRegistry& registry) {
    registry.Register("Ui/Game/figure_redhood", {{90, 90}, Redhood});
    registry.Register("Ui/Game/figure_wolf", {{90, 90}, Wolf});
    registry.Register("Ui/Game/figure_carpet", {{90, 90}, Carpet});
    registry.Register("Ui/Game/figure_alice", {{90, 90}, Alice});
}

}  // namespace platform::render
