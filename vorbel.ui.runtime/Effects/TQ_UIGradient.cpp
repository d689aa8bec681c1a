/*
 * Tints meshes by multiplying vertex colours, so white leaves a vertex as it was. The two
 * rectangle effects fetch the graphic's rectangle, build a matrix from it and turn each vertex
 * position into a blend weight. The glyph effect needs no rectangle and goes by vertex order
 * alone.
 */
#include "vorbel.ui.runtime/Effects/TQ_UIGradient.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VorbelGames::UI {

using platform::Color;
using platform::Rect;
using platform::Vector2;

namespace {
Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool HasArea(const Rect& r) {
    return r.width != 0 && r.height != 0;
}

// Gives null without a graphic or when the width or height is 0, which keeps the divisions in the
// matrix and ratio code away from zero; callers then leave the mesh unchanged.
const Rect* RectOf(const platform::BaseMeshEffect& effect, Rect& out) {
    const platform::Graphic* g = effect.graphic();
    if (!g) return nullptr;
    out = g->Transform().rect();
    return HasArea(out) ? &out : nullptr;
}
}  // namespace

// The offsets put the rectangle's centre at 0.5 in the second component wherever the pivot lies.
// With direction (1, 0) and a rectangle from x = -50, 100 wide, m00 is 0.01 and m02 is 0.5, so x =
// -50 maps to 0 and x = 50 to 1.
Matrix2x3 TQ_UIGradientUtils::LocalPositionMatrix(const Rect& rect, Vector2 dir) {
    const float cos = dir.x, sin = dir.y;
    const float c = 0.5f;
    const float ax = rect.x / rect.width + c;
    const float ay = rect.y / rect.height + c;
    Matrix2x3 m;
    m.m00 = cos / rect.width;
    m.m01 = sin / rect.height;
    m.m02 = -(ax * cos - ay * sin - c);
    m.m10 = sin / rect.width;
    m.m11 = cos / rect.height;
    m.m12 = -(ax * sin + ay * cos - c);
    return m;
}

Vector2 TQ_UIGradientUtils::RotationDir(float angleDegrees) {
    const float rad = angleDegrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(rad), std::sin(rad)};
}

// Scales x by height ÷ width and normalises again: on a 200 × 100 rectangle, 45° turns from (0.71,
// 0.71) into about (0.45, 0.89).
Vector2 TQ_UIGradientUtils::CompensateAspectRatio(const Rect& rect, Vector2 dir) {
    const Vector2 d{dir.x * rect.height / rect.width, dir.y};
    const float len = d.Length();
    return len > 0 ? d / len : d;
}

// Equal bounds give 0 instead of a division by zero. The result is not clamped: 25 between 10 and
// 20 gives 1.5.
float TQ_UIGradientUtils::InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : (v - a) / (b - a);
}

Color TQ_UIGradientUtils::Bilerp(Color a1, Color a2, Color b1, Color b2, Vector2 t) {
    return LerpUnclamped(LerpUnclamped(a1, a2, t.x), LerpUnclamped(b1, b2, t.x), t.y);
}

void TQ_UIGradientUtils::Lerp(const platform::UIVertex& a, const platform::UIVertex& b, float t,
                              platform::UIVertex& c) {
    c.position = platform::Lerp(a.position, b.position, t);
    c.color = platform::Lerp(a.color, b.color, t);
    c.uv = platform::Lerp(a.uv, b.uv, t);
}

void TQ_UIGradient::ModifyMesh(platform::VertexHelper& vh) {
    Rect rect;
    if (!RectOf(*this, rect)) return;
    Vector2 dir = TQ_UIGradientUtils::RotationDir(m_angle);
    if (!m_ignoreRatio) dir = TQ_UIGradientUtils::CompensateAspectRatio(rect, dir);
    const Matrix2x3 m = TQ_UIGradientUtils::LocalPositionMatrix(rect, dir);
    for (auto& v : vh.vertices) {
        // Slanted directions overshoot at the corners, hence the clamp: at 45° the top right
        // corner reaches about 1.21. The weight 1 end, the top at angle 0, takes m_color1.
        const float t = std::clamp((m * v.position).y, 0.0f, 1.0f);
        v.color = v.color * platform::Lerp(m_color2, m_color1, t);
    }
}

void TQ_UICornersGradient::ModifyMesh(platform::VertexHelper& vh) {
    Rect rect;
    if (!RectOf(*this, rect)) return;
    const Matrix2x3 m = TQ_UIGradientUtils::LocalPositionMatrix(rect, {1, 0});
    for (auto& v : vh.vertices)
        v.color = v.color * TQ_UIGradientUtils::Bilerp(m_bottomLeftColor, m_bottomRightColor, m_topLeftColor,
                                                       m_topRightColor, m * v.position);
}

void TQ_UITextCornersGradient::ModifyMesh(platform::VertexHelper& vh) {
    // Glyph quads come as bottom-left, top-left, top-right, bottom-right (VertexHelper::AddQuad).
    static constexpr Vector2 CORNERS[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // The corner comes from the index modulo 4, so the vertices must be whole quads from index 0;
    // one extra vertex would shift the corners of all glyphs after it.
    for (size_t i = 0; i < vh.vertices.size(); ++i) {
        auto& v = vh.vertices[i];
        v.color = v.color * TQ_UIGradientUtils::Bilerp(m_bottomLeftColor, m_bottomRightColor, m_topLeftColor,
                                                       m_topRightColor, CORNERS[i % 4]);
    }
}

}  // namespace VorbelGames::UI
