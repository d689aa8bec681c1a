/*
 * Turns a fill setting into the outline of the part of the unit square it shows. Bars come
 * straight from the clamped amount; the radial kinds pick a pivot and a starting angle by origin
 * and share one sweep routine. That routine casts a ray at each end of the sweep and adds the
 * square's corners passed between them. Angles are mathematical degrees, counter-clockwise from
 * the right with y up.
 */
#include "platform/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

constexpr float PI = 3.14159265358979f;

float Radians(float degrees) { return degrees * PI / 180.0f; }

// Where the ray from `pivot` at `degrees` leaves the unit square.
Vector2 Exit(Vector2 pivot, float degrees) {
    // Near-zero components are skipped below: for a pivot at x = 0 and 90 degrees, rounding can
    // leave dx slightly negative, and -pivot.x / dx would then give t = 0, putting the exit on the
    // pivot itself.
    const float dx = std::cos(Radians(degrees)), dy = std::sin(Radians(degrees));
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - pivot.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -pivot.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - pivot.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -pivot.y / dy);
    return {std::clamp(pivot.x + dx * t, 0.0f, 1.0f), std::clamp(pivot.y + dy * t, 0.0f, 1.0f)};
}

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0 ? d + 360.0f : d;
}

std::vector<Vector2> Radial(Vector2 pivot, float startClockwise, float sweep, const FillSpec& spec) {
    // Counter-clockwise fills start where the clockwise sweep ends: Radial90 from BottomLeft runs
    // 90 to 0 clockwise, 0 to 90 otherwise.
    const float start = spec.clockwise ? startClockwise : startClockwise - sweep;
    const float direction = spec.clockwise ? -1.0f : 1.0f;
    const float reach = sweep * std::clamp(spec.amount, 0.0f, 1.0f);
    std::vector<std::pair<float, Vector2>> corners;
    for (Vector2 c : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
        const Vector2 d = c - pivot;
        // A corner that is the pivot has no direction from it.
        if (d.Length() < 1e-6f) continue;
        const float angle = std::atan2(d.y, d.x) * 180.0f / PI;
        const float progress = Wrap360(direction * (angle - start));
        // Corners at either end are left out because Exit already yields them. Radial90 from the
        // bottom left at amount 0.5 reaches 45 degrees, so (1,1) appears once, as the end point.
        if (progress > 1e-3f && progress < reach - 1e-3f) corners.emplace_back(progress, c);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vector2> polygon{pivot, Exit(pivot, start)};
    for (const auto& [progress, c] : corners) polygon.push_back(c);
    polygon.push_back(Exit(pivot, start + direction * reach));
    return polygon;
}

}  // namespace

std::vector<Vector2> FillPolygon(const FillSpec& spec) {
    const float a = std::clamp(spec.amount, 0.0f, 1.0f);
    if (a <= 0) return {};
    const int o = spec.origin;
    switch (spec.kind) {
        case FillKind::Horizontal: {
            const float x0 = o == 1 ? 1 - a : 0, x1 = o == 1 ? 1 : a;
            return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
        }
        case FillKind::Vertical: {
            const float y0 = o == 1 ? 1 - a : 0, y1 = o == 1 ? 1 : a;
            return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
        }
        case FillKind::Radial90: {
            static constexpr Vector2 PIVOTS[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            return Radial(PIVOTS[o & 3], 90.0f - 90.0f * static_cast<float>(o & 3), 90.0f, spec);
        }
        case FillKind::Radial180: {
            static constexpr Vector2 PIVOTS[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            return Radial(PIVOTS[o & 3], 180.0f - 90.0f * static_cast<float>(o & 3), 180.0f, spec);
        }
        case FillKind::Radial360:
            return Radial({0.5f, 0.5f}, -90.0f + 90.0f * static_cast<float>(o & 3), 360.0f, spec);
    }
    return {};
}

}  // namespace platform::render
