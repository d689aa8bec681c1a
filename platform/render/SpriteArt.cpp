/*
 * Holds the shared drawing steps that sprite recipes combine, each painting straight onto the
 * SpritePainter it is given. Nothing is kept between calls: recipes take positions from a Frame,
 * build shapes and stack fills, so the order of calls decides what lies on top. Shadows have to go
 * first and highlights last. Lettering is the longest path: it renders text to a mask, crops it,
 * searches for a size that fits, then paints shadow, outline, letters and gloss from that one
 * mask.
 */
#include "platform/render/SpriteArt.h"

#include <algorithm>
#include <cmath>

#include "platform/localization/Localization.h"

namespace platform::render::art {
namespace {

// The mask cropped to its covered pixels.
PixelImage Trim(const PixelImage& mask) {
    // The box starts inside out, so the first covered pixel sets all four edges and x1 stays -1 if
    // there is none. Alpha of 8 or less does not widen the box, but such faint pixels are still
    // copied when they lie within it.
    int x0 = mask.Width(), y0 = mask.Height(), x1 = -1, y1 = -1;
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            if (mask.At(x, y).a > 8)
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    PixelImage out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) out.Set(x - x0, y - y0, mask.At(x, y));
    }
    return out;
}

}  // namespace

// Out-of-range letters take the nearest end of the palette, so 7 gives the same colour as 4.
Color LetterColor(int letter) {
    static constexpr unsigned RGB[] = {0x1E7BE0, 0xE2342F, 0xA9B4C2, 0x2FA34A, 0xF58A07};
    return Color::FromRgb(RGB[std::clamp(letter, 0, 4)]);
}

// The shorter side sets the scale and the spare length is split evenly: a 200 by 100 image gives s
// = 100, x = 50, y = 0.
Frame Frame::Fit(const SpritePaintContext& c) {
    const float s = static_cast<float>(std::min(c.width, c.height));
    return {(static_cast<float>(c.width) - s) / 2, (static_cast<float>(c.height) - s) / 2, s};
}

// Cuts a full ring with a pie slice, a polygon fanning out from the centre over the swept angle.
Shape Arc(Vector2 centre, float radius, float halfWidth, float fromDegrees, float toDegrees) {
    std::vector<Vector2> wedge{centre};
    const float reach = radius + halfWidth * 2 + 2;
    // Each step spans less than 20 degrees: a 90 degree arc takes int(4.5) + 1 = 5 steps of 18.
    // Wider steps would let the chords sag towards the ring.
    const int steps = std::max(2, static_cast<int>(std::abs(toDegrees - fromDegrees) / 20.0f) + 1);
    for (int i = 0; i <= steps; ++i) {
        const float a =
            (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) *
            3.14159265f / 180.0f;
        // Outer points reach past the ring so the wedge's straight chords stay outside it.
        const float r = reach * 1.1f;
        wedge.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return shapes::Intersect(shapes::Outline(shapes::Circle(centre, radius), halfWidth),
                             shapes::Polygon(wedge));
}

// Call this before painting the shape itself, since later fills cover earlier ones. The blur is
// the fill's softness, so half of it spreads outside the moved edge.
void DropShadow(SpritePainter& p, const Shape& shape, float blur, float opacity, Vector2 offset) {
    p.Fill(shapes::Offset(shape, offset), Color{0.05f, 0.02f, 0.12f, 1}, blur, opacity);
}

void Highlight(SpritePainter& p, Vector2 centre, Vector2 radii, float opacity) {
    p.Fill(shapes::Ellipse(centre, radii),
           Paint::Linear({centre.x, centre.y - radii.y}, {centre.x, centre.y + radii.y},
                         WithAlpha(Color::white(), 0.9f), WithAlpha(Color::white(), 0.0f)),
           std::max(1.0f, radii.y * 0.3f), opacity);
}

// The gradient's centre sits up and to the left, about 0.48 r from the middle. The farthest rim
// point is then about 1.48 r away, which is 0.96 of the 1.55 r gradient radius, so the darkest
// tone is almost reached at the lower right.
void GlossyBall(SpritePainter& p, Vector2 c, float r, Color base) {
    const Shape body = shapes::Circle(c, r);
    p.Fill(body, Paint::Radial({c.x - r * 0.3f, c.y - r * 0.38f}, r * 1.55f,
                               {{0, Shade(base, 0.55f)}, {0.45f, base}, {1, Shade(base, -0.55f)}}));
    p.Fill(shapes::Outline(body, std::max(0.6f, r * 0.025f)), Shade(base, -0.6f), 1, 0.55f);
    // Light bouncing back from below.
    p.Fill(shapes::Intersect(body, shapes::Circle({c.x, c.y + r * 1.25f}, r * 0.75f)), Shade(base, 0.3f),
           std::max(1.0f, r * 0.35f), 0.35f);
}

void Badge(SpritePainter& p, const Frame& f, Color base) {
    const Vector2 c = f.P(0.5f, 0.5f);
    const Shape rim = shapes::Circle(c, f.L(0.46f));
    DropShadow(p, rim, f.L(0.05f), 0.45f, {0, f.L(0.025f)});
    p.Fill(rim, Paint::Linear(f.P(0.5f, 0.04f), f.P(0.5f, 0.96f), Color::FromRgb(0xFFF6D8),
                              Color::FromRgb(0xE0A73A)));
    // The face is 0.055 of the frame smaller in radius than the rim, and that difference is what
    // remains visible as the metal ring.
    const Shape face = shapes::Circle(c, f.L(0.405f));
    p.Fill(face, Paint::Radial(f.P(0.4f, 0.3f), f.L(0.62f),
                               {{0, Shade(base, 0.45f)}, {0.5f, base}, {1, Shade(base, -0.45f)}}));
    p.Fill(shapes::Outline(face, f.L(0.008f)), Shade(base, -0.6f), 1, 0.6f);
}

void ButtonBody(SpritePainter& p, Rect box, float radius, Color base) {
    const float lip = std::max(2.0f, box.height * 0.09f);
    const Shape outer = shapes::RoundedRect(box, radius);
    DropShadow(p, outer, lip * 1.5f, 0.35f, {0, lip * 0.6f});
    p.Fill(outer, Shade(base, -0.45f));
    // The face is shorter than the body by the lip, so the dark fill beneath shows as a bottom
    // edge: a box 100 high leaves 9 pixels of it.
    const Rect top{box.x, box.y, box.width, box.height - lip};
    const Shape face = shapes::RoundedRect(top, radius);
    p.Fill(face, Paint::Linear({0, top.y}, {0, top.y + top.height}, Shade(base, 0.35f), Shade(base, -0.08f)));
    const Rect shine{top.x + radius * 0.35f, top.y + top.height * 0.08f, top.width - radius * 0.7f,
                     top.height * 0.42f};
    p.Fill(shapes::RoundedRect(shine, shine.height / 2),
           Paint::Linear({0, shine.y}, {0, shine.y + shine.height}, WithAlpha(Color::white(), 0.55f),
                         WithAlpha(Color::white(), 0.05f)));
}

std::string Words(std::string_view term, std::string_view english) {
    std::optional<std::string> text = Localization::Find(term, Localization::CurrentLanguage());
    // The fallback language is searched only when the current one has no entry; an entry that
    // exists but is empty is still used.
    if (!text) text = Localization::Find(term, Localization::FALLBACK_LANGUAGE);
    return text ? std::move(*text) : std::string(english);
}

void Lettering(SpritePainter& p, FontLibrary* fonts, const std::string& text, Rect box,
               const LetteringStyle& style) {
    if (fonts == nullptr || !fonts->HasFonts() || text.empty()) return;
    // The border is at least one pixel even with an outline width of 0, so the text always keeps
    // that margin from the box.
    const int border = std::max(1, static_cast<int>(std::lround(box.height * style.outlineWidth)));
    const float b = static_cast<float>(border);
    // First guess only, corrected below: a box 50 high with width 0.08 has a border of 4, giving
    // (50 - 8) * 1.2, cut to size 50.
    int size = std::max(4, static_cast<int>((box.height - 2.0f * b) * 1.2f));
    PixelImage mask = Trim(fonts->RenderLine(text, size, style.font));
    // Rescales the font size by the tighter of the two ratios and renders again, at most three
    // times, because glyph sizes need not grow exactly with the font size. A fit within 3 percent
    // is accepted, so text may slightly overrun the inner area.
    for (int attempt = 0; attempt < 3 && !mask.Empty(); ++attempt) {
        const float fitW = (box.width - 2.0f * b) / static_cast<float>(mask.Width());
        const float fitH = (box.height - 2.0f * b) / static_cast<float>(mask.Height());
        const float fit = std::min(fitW, fitH);
        if (fit >= 0.97f && fit <= 1.03f) break;
        size = std::max(4, static_cast<int>(static_cast<float>(size) * fit));
        mask = Trim(fonts->RenderLine(text, size, style.font));
    }
    if (mask.Empty()) return;
    const Vector2 at{box.x + (box.width - static_cast<float>(mask.Width())) / 2,
                     box.y + (box.height - static_cast<float>(mask.Height())) / 2};
    const float h = static_cast<float>(mask.Height());
    // The shadow is cast by the outline, so a style without an outline gets no shadow either.
    if (style.outlineWidth > 0) {
        const PixelImage outline = DilateAlpha(mask, border);
        // The dilated mask is larger by the border on every side, so it starts that much further
        // up and left.
        const Vector2 o{at.x - static_cast<float>(border), at.y - static_cast<float>(border)};
        if (style.shadow > 0) {
            p.FillMask(outline, {o.x, o.y + static_cast<float>(border) * 0.7f},
                       Paint::Solid({0.05f, 0.02f, 0.12f, 1}), style.shadow);
        }
        p.FillMask(outline, o, Paint::Solid(style.outline));
    }
    // The outline mask also covers the letters' own area, so the letters must be painted after it.
    p.FillMask(mask, at, Paint::Linear({0, at.y}, {0, at.y + h}, style.top, style.bottom));
    if (style.gloss) {
        // The shine stops at half height: the last stops drop from 0.1 to 0 almost at once,
        // leaving a visible line across the letters, and everything below keeps alpha 0.
        p.FillMask(mask, at,
                   Paint::Linear({0, at.y}, {0, at.y + h * 0.5f},
                                 {{0, WithAlpha(Color::white(), 0.5f)},
                                  {0.99f, WithAlpha(Color::white(), 0.1f)},
                                  {1, WithAlpha(Color::white(), 0)}}));
    }
}

}  // namespace platform::render::art
