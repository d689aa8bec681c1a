#pragma once
// A small CPU painter for procedural sprites: anti-aliased shapes given as signed distances,
// solid and gradient paints, soft edges for shadows and glows, and alpha masks (text).
// Plain float arithmetic on the CPU, so a sprite comes out the same on every run.
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/PixelImage.h"

namespace platform::render {

// A signed distance in pixels (negative inside) and the box outside which it is surely positive.
struct Shape {
    std::function<float(Vector2)> distance;
    Rect bounds;
};

namespace shapes {
Shape Circle(Vector2 centre, float radius);
Shape Ellipse(Vector2 centre, Vector2 radii);
Shape RoundedRect(Rect rect, float radius);
Shape Polygon(std::vector<Vector2> points);
// A star of `points` tips; rotation in degrees, 0 puts a tip straight up.
Shape Star(Vector2 centre, float outerRadius, float innerRadius, int points = 5, float rotation = 0);
// A line from a to b with round ends.
Shape Capsule(Vector2 a, Vector2 b, float halfWidth);
// The band of `halfWidth` around the outline of a shape.
Shape Outline(Shape shape, float halfWidth);
Shape Grow(Shape shape, float amount);
Shape Offset(Shape shape, Vector2 by);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
// Points p with dot(p - origin, normal) <= 0, limited to `bounds`.
Shape HalfPlane(Vector2 origin, Vector2 normal, Rect bounds);
}  // namespace shapes

struct GradientStop {
    float t = 0;
    Color color;
};

class Paint {
public:
    static Paint Solid(Color color);
    static Paint Linear(Vector2 from, Vector2 to, std::vector<GradientStop> stops);
    static Paint Linear(Vector2 from, Vector2 to, Color a, Color b) {
        return Linear(from, to, {{0, a}, {1, b}});
    }
    static Paint Radial(Vector2 centre, float radius, std::vector<GradientStop> stops);
    static Paint Radial(Vector2 centre, float radius, Color inner, Color outer) {
        return Radial(centre, radius, {{0, inner}, {1, outer}});
    }
    Color At(Vector2 p) const;
    // One colour everywhere (what At gives for every point).
    bool IsSolid() const { return _kind == Kind::Solid || _stops.size() == 1; }

private:
    enum class Kind { Solid, Linear, Radial };
    Kind _kind = Kind::Solid;
    Vector2 _from, _to;
    float _radius = 1;
    std::vector<GradientStop> _stops;
};

// Lighter (amount > 0) or darker (amount < 0) version of a colour, alpha kept.
Color Shade(Color color, float amount);
Color WithAlpha(Color color, float alpha);

class SpritePainter {
public:
    SpritePainter(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    // `softness` is the width of the edge in pixels: 1 for a crisp anti-aliased edge, more for a
    // blurred one (shadows, glows).
    void Fill(const Shape& shape, const Paint& paint, float softness = 1, float opacity = 1);
    void Fill(const Shape& shape, Color color, float softness = 1, float opacity = 1) {
        Fill(shape, Paint::Solid(color), softness, opacity);
    }
    // Paints through the alpha of `mask` placed with its top-left corner at `at`.
    void FillMask(const PixelImage& mask, Vector2 at, const Paint& paint, float opacity = 1);

    PixelImage ToImage() const;

private:
    void Blend(int x, int y, Color color, float coverage) {
        BlendPremultiplied(x, y, Premultiply(color), coverage);
    }
    void BlendPremultiplied(int x, int y, Color premultiplied, float coverage);
    static Color Premultiply(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

    int _width;
    int _height;
    std::vector<float> _premultiplied;  // r, g, b, a per pixel
};

// The alpha of `mask` grown by `radius` pixels (a round brush): text outlines.
PixelImage DilateAlpha(const PixelImage& mask, int radius);

}  // namespace platform::render
