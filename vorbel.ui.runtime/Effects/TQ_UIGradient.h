#pragma once
// Vertex-colour gradients as mesh effects, and the math they share. Each multiplies the colours of
// the graphic's vertices by a gradient over the graphic's rectangle:
// - TQ_UIGradient: two colours along a direction (`m_angle` degrees; 0 runs bottom to top).
// - TQ_UICornersGradient: four corner colours, interpolated across the rectangle.
// - TQ_UITextCornersGradient: four corner colours per glyph quad of a label.
// The renderer rebuilds every mesh each frame, so the effects always follow size and colour changes.
#include "platform/core/Math.h"
#include "platform/ui/Graphic.h"

namespace VorbelGames::UI {

struct Matrix2x3 {
    float m00 = 1, m01 = 0, m02 = 0;
    float m10 = 0, m11 = 1, m12 = 0;

    platform::Vector2 operator*(platform::Vector2 p) const {
        return {m00 * p.x + m01 * p.y + m02, m10 * p.x + m11 * p.y + m12};
    }
};

class TQ_UIGradientUtils {
public:
    // Maps a local position to gradient space: the second component runs 0…1 along `dir` across
    // the rect; with dir (1, 0) the result is the position normalised in the rect.
    static Matrix2x3 LocalPositionMatrix(const platform::Rect& rect, platform::Vector2 dir);
    static platform::Vector2 RotationDir(float angleDegrees);
    static platform::Vector2 CompensateAspectRatio(const platform::Rect& rect, platform::Vector2 dir);
    static float InverseLerp(float a, float b, float v);
    // lerp(lerp(a1, a2, t.x), lerp(b1, b2, t.x), t.y), unclamped.
    static platform::Color Bilerp(platform::Color a1, platform::Color a2, platform::Color b1,
                                  platform::Color b2, platform::Vector2 t);
    // Writes into `c` every attribute of `a` and `b` interpolated at t.
    static void Lerp(const platform::UIVertex& a, const platform::UIVertex& b, float t,
                     platform::UIVertex& c);
};

class TQ_UIGradient : public platform::BaseMeshEffect {
public:
    platform::Color m_color1 = platform::Color::white();
    platform::Color m_color2 = platform::Color::white();
    float m_angle = 0;
    bool m_ignoreRatio = true;

    void ModifyMesh(platform::VertexHelper& vh) override;
};

class TQ_UICornersGradient : public platform::BaseMeshEffect {
public:
    platform::Color m_topLeftColor = platform::Color::white();
    platform::Color m_topRightColor = platform::Color::white();
    platform::Color m_bottomRightColor = platform::Color::white();
    platform::Color m_bottomLeftColor = platform::Color::white();

    void ModifyMesh(platform::VertexHelper& vh) override;
};

class TQ_UITextCornersGradient : public platform::BaseMeshEffect {
public:
    platform::Color m_topLeftColor = platform::Color::white();
    platform::Color m_topRightColor = platform::Color::white();
    platform::Color m_bottomRightColor = platform::Color::white();
    platform::Color m_bottomLeftColor = platform::Color::white();

    void ModifyMesh(platform::VertexHelper& vh) override;
};

// Marks its graphic's vertices dirty every frame in engines that cache meshes. Here every mesh is
// built afresh each frame, so the effects are re-applied without it; templates keep it as authored.
class TQ_SetDirty : public platform::Component {};

}  // namespace VorbelGames::UI
