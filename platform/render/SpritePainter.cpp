/*
 * Turns signed distances into anti-aliased pixels. The shape builders return a distance function
 * with a bounding box, and the combining ones wrap the functions they are given. Fill visits only
 * the pixels near that box, turns distance into coverage, asks the Paint for a colour and blends
 * it into a premultiplied float buffer; FillMask does the same with a mask's alpha as coverage.
 * ToImage finally divides the alpha back out and rounds to bytes. DilateAlpha stands apart and
 * works on byte alpha alone.
 */
#include "platform/render/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace platform::render {
namespace {

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Rect Inflated(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

Rect Enclosing(Rect a, Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Boxes that do not meet give a width or height of zero rather than a negative one.
Rect Overlap(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Reads the first point unconditionally, so the list must not be empty.
Rect BoundsOf(const std::vector<Vector2>& points) {
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (auto p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

namespace shapes {

Shape Circle(Vector2 centre, float radius) {
    return {[=](Vector2 p) { return (p - centre).Length() - radius; },
            {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}};
}

Shape Ellipse(Vector2 centre, Vector2 radii) {
    // Distance scaled back by the smaller radius: close to exact for the gentle ellipses used here.
    const float k = std::min(radii.x, radii.y);
    // Exact across the short axis but too small along the long one: with radii 20 and 10, the
    // point 10 pixels beyond the long end measures (1.5 - 1) * 10 = 5. A soft edge therefore
    // spreads wider at the long ends. Both radii must be non-zero.
    return {[=](Vector2 p) {
                const Vector2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
                return (q.Length() - 1.0f) * k;
            },
            {centre.x - radii.x, centre.y - radii.y, 2 * radii.x, 2 * radii.y}};
}

Shape RoundedRect(Rect rect, float radius) {
    const Vector2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
    // The radius cannot exceed half the shorter side: a 100 by 40 box asked for 30 gets 20 and
    // becomes a pill. The half extents left over describe the inner box that is then rounded
    // outwards by r.
    const float r = std::min({radius, rect.width / 2, rect.height / 2});
    const Vector2 half{rect.width / 2 - r, rect.height / 2 - r};
    return {[=](Vector2 p) {
                const float qx = std::abs(p.x - centre.x) - half.x, qy = std::abs(p.y - centre.y) - half.y;
                // Outside the inner box the distance runs to its nearest edge or corner. Inside it
                // that length is zero, and the larger, least negative of the two offsets takes
                // over.
                const Vector2 outside{std::max(qx, 0.0f), std::max(qy, 0.0f)};
                return outside.Length() + std::min(std::max(qx, qy), 0.0f) - r;
            },
            rect};
}

Shape Polygon(std::vector<Vector2> points) {
    if (points.size() < 3) throw std::invalid_argument("Polygon needs three points or more");
    // Must be computed before the return, where the points are moved into the distance function.
    const Rect bounds = BoundsOf(points);
    return {[pts = std::move(points)](Vector2 p) {
                // Exact distance to the edges, sign by the even-odd crossing rule.
                float best = Dot(p - pts[0], p - pts[0]);
                bool inside = false;
                // Index j trails i by one and starts at the last point, so the closing edge is
                // included without repeating the first point.
                for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    const Vector2 e = pts[j] - pts[i], w = p - pts[i];
                    // Clamping keeps the nearest point on the edge itself instead of its endless
                    // line. Neighbouring points must differ, because the edge's squared length is
                    // the divisor.
                    const float t = Clamp01(Dot(w, e) / Dot(e, e));
                    const Vector2 b = w - e * t;
                    // Squared distances are compared throughout, leaving a single square root for
                    // the end.
                    best = std::min(best, Dot(b, b));
                    // One comparison includes equality and the other does not, so a corner level
                    // with p is counted for one of two edges passing through that height, not
                    // both. An odd number of crossings leaves the point inside.
                    const bool c1 = p.y >= pts[i].y, c2 = p.y<pts[j].y, c3 = e.x * w.y> e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
                }
                return (inside ? -1.0f : 1.0f) * std::sqrt(best);
            },
            bounds};
}

Shape Star(Vector2 centre, float outerRadius, float innerRadius, int points, float rotation) {
    std::vector<Vector2> pts;
    const float step = 3.14159265f / static_cast<float>(points);
    // The y axis points down, so taking off 90 degrees turns the first tip upwards. With five
    // points the step is 36 degrees and ten corners alternate between the outer and inner radius.
    const float start = (rotation - 90.0f) * 3.14159265f / 180.0f;
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2 == 0) ? outerRadius : innerRadius;
        const float a = start + step * static_cast<float>(i);
        pts.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return Polygon(std::move(pts));
}

Shape Capsule(Vector2 a, Vector2 b, float halfWidth) {
    // Any non-empty list would do for BoundsOf; the repeated point changes nothing.
    const Rect box = BoundsOf({a, b, a});
    return {[=](Vector2 p) {
                const Vector2 pa = p - a, ba = b - a;
                const float len = Dot(ba, ba);
                // When both ends coincide the length is zero, and t = 0 makes the capsule a plain
                // circle around a.
                const float t = len > 0 ? Clamp01(Dot(pa, ba) / len) : 0.0f;
                return (pa - ba * t).Length() - halfWidth;
            },
            Inflated(box, halfWidth)};
}

// The band lies on both sides of the edge, so it is twice halfWidth thick: a circle of radius 10
// with halfWidth 2 covers radii 8 to 12.
Shape Outline(Shape shape, float halfWidth) {
    return {[d = shape.distance, halfWidth](Vector2 p) { return std::abs(d(p)) - halfWidth; },
            Inflated(shape.bounds, halfWidth)};
}

// Moves the zero line outwards by the amount. On an exact distance, such as a polygon's, this
// rounds the outer corners.
Shape Grow(Shape shape, float amount) {
    return {[d = shape.distance, amount](Vector2 p) { return d(p) - amount; },
            Inflated(shape.bounds, amount)};
}

// Moving a shape one way is done by sampling it the other way.
Shape Offset(Shape shape, Vector2 by) {
    return {[d = shape.distance, by](Vector2 p) { return d(p - by); },
            {shape.bounds.x + by.x, shape.bounds.y + by.y, shape.bounds.width, shape.bounds.height}};
}

Shape Union(Shape a, Shape b) {
    return {[da = a.distance, db = b.distance](Vector2 p) { return std::min(da(p), db(p)); },
            Enclosing(a.bounds, b.bounds)};
}

// A point has to be inside both shapes, hence the larger distance, and only the shared part of the
// boxes needs visiting.
Shape Intersect(Shape a, Shape b) {
    return {[da = a.distance, db = b.distance](Vector2 p) { return std::max(da(p), db(p)); },
            Overlap(a.bounds, b.bounds)};
}

// Negating b's distance swaps its inside and outside. Cutting cannot enlarge a, so a's box still
// holds the result.
Shape Subtract(Shape a, Shape b) {
    return {[da = a.distance, db = b.distance](Vector2 p) { return std::max(da(p), -db(p)); }, a.bounds};
}

Shape HalfPlane(Vector2 origin, Vector2 normal, Rect bounds) {
    // Unit length keeps the result in pixels, which the edge softness relies on; the normal must
    // not be zero.
    const Vector2 n = normal / normal.Length();
    return {[=](Vector2 p) { return Dot(p - origin, n); }, bounds};
}

}  // namespace shapes

Paint Paint::Solid(Color color) {
    Paint p;
    p._stops = {{0, color}};
    return p;
}

// At walks the stops in order and reads the first without checking, so the list must be non-empty
// with t rising from 0 towards 1. The same holds for Radial.
Paint Paint::Linear(Vector2 from, Vector2 to, std::vector<GradientStop> stops) {
    Paint p;
    p._kind = Kind::Linear;
    p._from = from;
    p._to = to;
    p._stops = std::move(stops);
    return p;
}

Paint Paint::Radial(Vector2 centre, float radius, std::vector<GradientStop> stops) {
    Paint p;
    p._kind = Kind::Radial;
    p._from = centre;
    p._radius = radius;
    p._stops = std::move(stops);
    return p;
}

Color Paint::At(Vector2 p) const {
    if (_kind == Kind::Solid || _stops.size() == 1) return _stops.front().color;
    float t = 0;
    if (_kind == Kind::Linear) {
        const Vector2 d = _to - _from;
        // Projects p onto the gradient line, so colour changes only along its direction. The small
        // floor avoids dividing by zero: when both ends coincide t is 0 and the first colour is
        // used.
        t = Dot(p - _from, d) / std::max(Dot(d, d), 1e-6f);
    } else {
        t = (p - _from).Length() / std::max(_radius, 1e-6f);
    }
    t = Clamp01(t);
    if (t <= _stops.front().t) return _stops.front().color;
    // Finds the first stop at or beyond t and mixes it with the one before. With stops at 0, 0.45
    // and 1, t = 0.725 lies halfway between the last two. Two middle stops sharing a t give a
    // sudden change of colour.
    for (std::size_t i = 1; i < _stops.size(); ++i) {
        if (t <= _stops[i].t) {
            const float span = _stops[i].t - _stops[i - 1].t;
            return Lerp(_stops[i - 1].color, _stops[i].color, span > 0 ? (t - _stops[i - 1].t) / span : 1.0f);
        }
    }
    return _stops.back().color;
}

// Mixes towards white or scales towards black: 0.2 becomes 0.6 at +0.5 and 0.1 at -0.5. Keep the
// amount within -1 to 1, or channels leave their range.
Color Shade(Color c, float amount) {
    if (amount >= 0) return {Lerp(c.r, 1, amount), Lerp(c.g, 1, amount), Lerp(c.b, 1, amount), c.a};
    return {c.r * (1 + amount), c.g * (1 + amount), c.b * (1 + amount), c.a};
}

// Replaces the alpha outright; the old value is not multiplied in.
Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

SpritePainter::SpritePainter(int width, int height)
    : _width(width), _height(height), _premultiplied(static_cast<std::size_t>(width) * height * 4, 0.0f) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("SpritePainter: size must be positive");
}

// Source-over blending: alpha 0.5 at coverage 0.5 keeps 0.75 of what was there. Coordinates are
// not checked here, so both callers clip to the image first.
void SpritePainter::BlendPremultiplied(int x, int y, Color c, float coverage) {
    const float k = coverage;
    float* px = &_premultiplied[(static_cast<std::size_t>(y) * _width + x) * 4];
    const float keep = 1.0f - c.a * k;
    px[0] = c.r * k + px[0] * keep;
    px[1] = c.g * k + px[1] * keep;
    px[2] = c.b * k + px[2] * keep;
    px[3] = c.a * k + px[3] * keep;
}

void SpritePainter::Fill(const Shape& shape, const Paint& paint, float softness, float opacity) {
    // A softness of zero would divide by zero in the coverage; this floor gives a practically hard
    // edge instead.
    const float soft = std::max(softness, 1e-3f);
    const Rect box = Inflated(shape.bounds, soft);
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    // The end columns and rows are exclusive, and clipping them to the image lets shapes hang over
    // its border.
    const int x1 = std::min(_width, static_cast<int>(std::ceil(box.x + box.width)));
    const int y1 = std::min(_height, static_cast<int>(std::ceil(box.y + box.height)));
    // A solid paint's colour is premultiplied once, not at every pixel.
    const bool solid = paint.IsSolid();
    const Color premultiplied = solid ? Premultiply(paint.At({0, 0})) : Color{};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Coverage is one half exactly on the edge and runs linearly over the softness: with
            // softness 4 it is 1 at two pixels inside and 0 at two pixels outside. The box was
            // widened by the full softness, which is more than this needs.
            const float coverage = Clamp01(0.5f - shape.distance(p) / soft) * opacity;
            if (coverage <= 0) continue;
            BlendPremultiplied(x, y, solid ? premultiplied : Premultiply(paint.At(p)), coverage);
        }
    }
}

void SpritePainter::FillMask(const PixelImage& mask, Vector2 at, const Paint& paint, float opacity) {
    // The mask lands on whole pixels, so its alpha is used as it is, without resampling. Gradients
    // are still sampled in image coordinates, not relative to the mask.
    const int ox = static_cast<int>(std::lround(at.x)), oy = static_cast<int>(std::lround(at.y));
    const bool solid = paint.IsSolid();
    const Color premultiplied = solid ? Premultiply(paint.At({0, 0})) : Color{};
    for (int my = 0; my < mask.Height(); ++my) {
        const int y = oy + my;
        if (y < 0 || y >= _height) continue;
        for (int mx = 0; mx < mask.Width(); ++mx) {
            const int x = ox + mx;
            if (x < 0 || x >= _width) continue;
            const float coverage = static_cast<float>(mask.At(mx, my).a) / 255.0f * opacity;
            if (coverage <= 0) continue;
            BlendPremultiplied(
                x, y,
                solid ? premultiplied
                      : Premultiply(paint.At({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f})),
                coverage);
        }
    }
}

PixelImage SpritePainter::ToImage() const {
    PixelImage image(_width, _height);
    Rgba8* out = image.Data();
    for (std::size_t i = 0; i < static_cast<std::size_t>(_width) * _height; ++i) {
        const float* px = &_premultiplied[i * 4];
        const float a = Clamp01(px[3]);
        // Half away from zero as lround, exactly: a float in 0 .. 255 plus a half is exact in double.
        auto byte = [](float v) {
            return static_cast<std::uint8_t>(static_cast<double>(Clamp01(v) * 255.0f) + 0.5);
        };
        // Fully transparent pixels have no colour to recover, and dividing by their alpha would be
        // undefined.
        if (a <= 0) {
            out[i] = {};
        } else {
            out[i] = {byte(px[0] / a), byte(px[1] / a), byte(px[2] / a), byte(a)};
        }
    }
    return image;
}

// The greatest alpha under a disc of `radius` around each pixel. The disc is taken row by row:
// its row dy away from the centre is a run of 2w + 1 pixels, w shrinking as dy grows. Each source
// row is widened step by step (a run of 2w + 1 is the wider of its two neighbours' runs of 2w - 1),
// from the disc's narrowest row to its widest, and laid into the output rows dy above and below
// as it passes each row's width: plain byte maxima over the row's span that holds any alpha.
PixelImage DilateAlpha(const PixelImage& mask, int radius) {
    const int outW = mask.Width() + 2 * radius, outH = mask.Height() + 2 * radius;
    // The colour stays white throughout; only alpha is filled in at the end.
    PixelImage out(outW, outH, {255, 255, 255, 0});
    if (radius < 0) return out;
    std::vector<int> halfWidth(static_cast<std::size_t>(radius) + 1);
    for (int dy = 0; dy <= radius; ++dy) {
        // For radius 3 the half widths for dy = 0 to 3 are 3, 2, 2 and 0.
        int w = 0;
        while ((w + 1) * (w + 1) + dy * dy <= radius * radius) ++w;
        halfWidth[static_cast<std::size_t>(dy)] = w;
    }
    // Gathers the maximum over all source rows, since discs from neighbouring rows overlap.
    std::vector<std::uint8_t> best(static_cast<std::size_t>(outW) * static_cast<std::size_t>(outH), 0);
    // One zero on either side, so that widening reads no bounds.
    std::vector<std::uint8_t> runStore(static_cast<std::size_t>(outW) + 2), widerStore(runStore.size());
    std::uint8_t* run = runStore.data() + 1;
    std::uint8_t* wider = widerStore.data() + 1;
    const Rgba8* pixels = mask.Data();
    for (int sy = 0; sy < mask.Height(); ++sy) {
        const Rgba8* source = pixels + static_cast<std::size_t>(sy) * static_cast<std::size_t>(mask.Width());
        int first = mask.Width(), last = -1;
        for (int sx = 0; sx < mask.Width(); ++sx)
            if (source[sx].a != 0) first = std::min(first, sx), last = sx;
        if (last < 0) continue;  // nothing to spread
        // run[x] for output x: the row's maximum over source x - radius - w .. x - radius + w; zero
        // outside lo .. hi.
        std::fill(runStore.begin(), runStore.end(), std::uint8_t{0});
        for (int sx = first; sx <= last; ++sx) run[sx + radius] = source[sx].a;
        // The filled span never leaves the output row, because w grows to the radius at most and
        // the row has that much room on either side.
        int lo = first + radius, hi = last + radius;
        int w = 0;
        // Starts at the far rows, where the disc is narrowest, so the run only ever has to widen
        // as dy falls.
        for (int dy = radius; dy >= 0; --dy) {
            for (; w < halfWidth[static_cast<std::size_t>(dy)]; ++w) {
                --lo, ++hi;
                // Written to a second buffer because each result needs its left neighbour's old
                // value; in place, one bright pixel would smear along the row.
                for (int x = lo; x <= hi; ++x) wider[x] = std::max({run[x - 1], run[x], run[x + 1]});
                std::copy(wider + lo, wider + hi + 1, run + lo);
            }
            for (const int y : {sy + radius - dy, sy + radius + dy}) {
                std::uint8_t* row =
                    best.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(outW);
                for (int x = lo; x <= hi; ++x) row[x] = std::max(row[x], run[x]);
                // At dy = 0 both entries name the same row, so the second pass is skipped.
                if (dy == 0) break;
            }
        }
    }
    Rgba8* to = out.Data();
    for (std::size_t i = 0; i < best.size(); ++i) to[i].a = best[i];
    return out;
}

}  // namespace platform::render
