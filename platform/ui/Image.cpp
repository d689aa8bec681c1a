/*
 * Builds an image's mesh from its rect, its sprite's metrics and its fill settings. OnPopulateMesh
 * first settles the drawing rect, then hands it to the simple, sliced or filled path. Sliced falls
 * back to one quad when the sprite has no usable size, and a full radial fill does the same.
 * Simple and filled shapes are worked out in the unit square and stretched onto the rect last.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/SpriteMetrics.h"

namespace platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Angles run counter-clockwise from the +x axis with y up, so a clockwise fill goes from cwStart
// down to cwStart - range.
struct Radial {
    Vector2 centre;    // in the unit square
    double cwStart;    // degrees: where a clockwise fill begins
    double range;      // degrees swept by a full fill
};

// The rows follow the order of Origin90, Origin180 and Origin360, so reordering those enums moves
// the fills. An origin out of range takes the nearest row.
Radial RadialFor(Image::FillMethod method, int origin) {
    switch (method) {
        case Image::FillMethod::Radial90: {
            static const Radial r90[] = {{{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, -90, 90}, {{1, 0}, 180, 90}};
            return r90[std::clamp(origin, 0, 3)];
        }
        case Image::FillMethod::Radial180: {
            static const Radial r180[] = {{{0.5f, 0}, 180, 180}, {{0, 0.5f}, 90, 180}, {{0.5f, 1}, 0, 180}, {{1, 0.5f}, 270, 180}};
            return r180[std::clamp(origin, 0, 3)];
        }
        default: {
            static const Radial r360[] = {{{0.5f, 0.5f}, -90, 360}, {{0.5f, 0.5f}, 0, 360}, {{0.5f, 0.5f}, 90, 360}, {{0.5f, 0.5f}, 180, 360}};
            return r360[std::clamp(origin, 0, 3)];
        }
    }
}

// Where a ray from `c` (inside or on the unit square) at `degrees` leaves the square.
Vector2 RayExit(Vector2 c, double degrees) {
    double dx = std::cos(degrees * kPi / 180.0), dy = std::sin(degrees * kPi / 180.0);
    // At 90 degrees rounding can leave a tiny cosine instead of 0. From a centre with x = 1, a
    // positive one would give t = 0 and end the ray at its own start.
    if (std::fabs(dx) < 1e-9) dx = 0;
    if (std::fabs(dy) < 1e-9) dy = 0;
    // The nearest side wins: from (0.5, 0.5) at 45 degrees both sides give t = 0.707, so the ray
    // leaves at (1, 1).
    double t = 1e9;
    if (dx > 0) t = std::min(t, (1.0 - c.x) / dx);
    if (dx < 0) t = std::min(t, -static_cast<double>(c.x) / dx);
    if (dy > 0) t = std::min(t, (1.0 - c.y) / dy);
    if (dy < 0) t = std::min(t, -static_cast<double>(c.y) / dy);
    return {static_cast<float>(c.x + dx * t), static_cast<float>(c.y + dy * t)};
}

// `n` is both the place in the rect and the texture coordinate, so a partial fill crops the sprite
// instead of squeezing it.
UIVertex Vert(const Rect& r, Vector2 n, Color color) {
    return {{r.x + r.width * n.x, r.y + r.height * n.y}, color, n};
}

}  // namespace

void Image::SetNativeSize() {
    auto metrics = SpriteMetricsProvider::Find(sprite);
    if (!metrics) return;
    auto& rt = Transform();
    rt.anchorMax = rt.anchorMin;
    rt.sizeDelta = metrics->size / pixelsPerUnitMultiplier;
}

Rect Image::GetDrawingRect() const {
    Rect r = Transform().rect();
    if (!preserveAspect || (type != Type::Simple && type != Type::Filled)) return r;
    auto metrics = SpriteMetricsProvider::Find(sprite);
    // Sizes of zero or less would make the ratios below meaningless, so the whole rect is kept.
    if (!metrics || metrics->size.x <= 0 || metrics->size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteRatio = metrics->size.x / metrics->size.y;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = Transform().pivot;
    // The spare space is shared out by the pivot: a square sprite in a 200 x 100 rect gets w =
    // 100, and pivot.x = 0.5 moves x by 50.
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) const {
    const Rect r = GetDrawingRect();
    switch (type) {
        case Type::Sliced: PopulateSliced(vh, r); break;
        case Type::Filled: PopulateFilled(vh, r); break;
        case Type::Simple:
        case Type::Tiled:
        default: PopulateSimple(vh, r); break;
    }
}

void Image::PopulateSimple(VertexHelper& vh, const Rect& r) const {
    vh.AddQuad(Vert(r, {0, 0}, color), Vert(r, {0, 1}, color), Vert(r, {1, 1}, color), Vert(r, {1, 0}, color));
}

void Image::PopulateSliced(VertexHelper& vh, const Rect& r) const {
    auto metrics = SpriteMetricsProvider::Find(sprite);
    if (!metrics || metrics->size.x <= 0 || metrics->size.y <= 0) {
        PopulateSimple(vh, r);
        return;
    }
    const float ppu = pixelsPerUnitMultiplier > 0 ? pixelsPerUnitMultiplier : 1.0f;
    float left = metrics->border.x / ppu, bottom = metrics->border.y / ppu;
    float right = metrics->border.z / ppu, top = metrics->border.w / ppu;
    // Borders wider than the rect shrink in proportion, as engines do.
    if (left + right > r.width && left + right > 0) {
        // With a width of 30 and borders of 20 and 40, k is 0.5: they become 10 and 20, and the
        // middle column has no width left.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    // Texture cuts use the sprite's own borders, not the scaled or shrunken ones, so a shrunken
    // border still shows its whole strip of the sprite.
    const float us[4] = {0, metrics->border.x / metrics->size.x, 1 - metrics->border.z / metrics->size.x, 1};
    const float vs[4] = {0, metrics->border.y / metrics->size.y, 1 - metrics->border.w / metrics->size.y, 1};
    for (int ix = 0; ix < 3; ++ix) {
        for (int iy = 0; iy < 3; ++iy) {
            if (ix == 1 && iy == 1 && !fillCenter) continue;
            // Skips the columns and rows that shrunken or zero borders leave empty.
            if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) continue;
            auto v = [&](int x, int y) { return UIVertex{{xs[x], ys[y]}, color, {us[x], vs[y]}}; };
            vh.AddQuad(v(ix, iy), v(ix, iy + 1), v(ix + 1, iy + 1), v(ix + 1, iy));
        }
    }
}

void Image::PopulateFilled(VertexHelper& vh, const Rect& r) const {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
        if (fillMethod == FillMethod::Horizontal) {
            // Right at 0.25 covers x from 0.75 to 1; an origin other than Right fills from the
            // left.
            if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) x0 = 1 - fill;
            else x1 = fill;
        } else {
            if (fillOrigin == static_cast<int>(OriginVertical::Top)) y0 = 1 - fill;
            else y1 = fill;
        }
        vh.AddQuad(Vert(r, {x0, y0}, color), Vert(r, {x0, y1}, color), Vert(r, {x1, y1}, color), Vert(r, {x1, y0}, color));
        return;
    }
    // At full fill each radial method covers the whole square whatever its origin, so one quad
    // does.
    if (fill >= 1) {
        PopulateSimple(vh, r);
        return;
    }
    PopulateRadial(vh, r);
}

// A radial fill is a fan from the fill's centre through the points where the swept angle meets the
// square's edge, with the square's corners in between (angles are taken in the unit square, so the
// fill stretches with the rect as engines draw it).
void Image::PopulateRadial(VertexHelper& vh, const Rect& r) const {
    const Radial radial = RadialFor(fillMethod, fillOrigin);
    const double sweep = static_cast<double>(std::clamp(fillAmount, 0.0f, 1.0f)) * radial.range;
    // `lo` is the smaller angle in both directions. Radial360 from the bottom, clockwise at 0.25,
    // sweeps 90 degrees from -180 to -90: the lower left quarter.
    const double lo = fillClockwise ? radial.cwStart - sweep : radial.cwStart - radial.range;
    const double hi = lo + sweep;

    std::vector<std::pair<double, Vector2>> boundary;
    boundary.push_back({lo, RayExit(radial.centre, lo)});
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vector2& corner : corners) {
        const Vector2 d = corner - radial.centre;
        // A Radial90 centre is itself a corner, which has no angle from there.
        if (d.Length() < 1e-6f) continue;
        // atan2 answers within -180 to 180 while `lo` can be as low as -450, so the angle is
        // turned by whole circles into [lo, lo + 360) before it is compared.
        double angle = std::atan2(static_cast<double>(d.y), static_cast<double>(d.x)) * 180.0 / kPi;
        while (angle < lo) angle += 360.0;
        while (angle >= lo + 360.0) angle -= 360.0;
        // The margin leaves out a corner that an end ray already hits, which would add a triangle
        // without area.
        if (angle > lo + 1e-6 && angle < hi - 1e-6) boundary.push_back({angle, corner});
    }
    boundary.push_back({hi, RayExit(radial.centre, hi)});
    // The corners were met in a fixed order, but the fan joins neighbours, so they must go by
    // angle.
    std::sort(boundary.begin(), boundary.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    // The helper may already hold vertices, so indices count from here.
    const auto centre = static_cast<uint32_t>(vh.currentVertCount());
    vh.AddVert(Vert(r, radial.centre, color));
    for (const auto& [angle, p] : boundary) vh.AddVert(Vert(r, p, color));
    // The points sit at centre + 1 onwards, and n of them make n - 1 triangles.
    for (uint32_t i = 1; i < boundary.size(); ++i) vh.AddTriangle(centre, centre + i, centre + i + 1);
}

}  // namespace platform
