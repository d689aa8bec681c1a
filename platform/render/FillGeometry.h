#pragma once
// The visible part of a filled image as a polygon in the unit square (x right, y UP, as fill
// origins are named): horizontal and vertical bars, and radial sweeps of 90, 180 and 360 degrees
// about a corner, an edge's middle or the centre. Triangulate as a fan from the first point.
#include <vector>

#include "platform/core/Math.h"

namespace platform::render {

enum class FillKind { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// `origin` numbers the start as engines do: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1;
// Radial90 BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1, Top 2,
// Right 3; Radial360 Bottom 0, Right 1, Top 2, Left 3.
struct FillSpec {
    FillKind kind = FillKind::Horizontal;
    int origin = 0;
    bool clockwise = true;
    float amount = 1;  // 0..1
};

// Empty when nothing shows (amount 0).
std::vector<Vector2> FillPolygon(const FillSpec& spec);

}  // namespace platform::render
