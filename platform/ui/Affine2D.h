#pragma once
// A 2D affine map (x, y) -> (a·x + c·y + tx, b·x + d·y + ty): the node tree's local-to-world transforms.
#include <cmath>
#include <optional>

#include "platform/core/Math.h"

namespace platform {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2D Identity() { return {}; }
    static constexpr Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2D Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise rotation by `degrees` (y points up).
    static Affine2D Rotation(float degrees) {
        if (degrees == 0) return {};
        const double rad = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
        const auto cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translate · rotate · scale, the order of a transform's local matrix.
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s) {
        Affine2D m = Rotation(degrees) * Scaling(s);
        m.tx = t.x;
        m.ty = t.y;
        return m;
    }

    constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }

    // This map after `o`: (this * o)(p) = this(o(p)).
    constexpr Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // None when the map collapses the plane (a zero scale): nothing can be hit through it.
    std::optional<Affine2D> Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return std::nullopt;
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Affine2D{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    constexpr bool operator==(const Affine2D&) const = default;
};

}  // namespace platform
