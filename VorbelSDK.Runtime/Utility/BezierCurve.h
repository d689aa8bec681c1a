#pragma once
// A cubic Bézier curve through four points read where they are at each call (position getters:
// the points may move). The editor preview of the original has no counterpart here.
#include <functional>

#include "platform/core/Math.h"

namespace VorbelGames::Utility {

using PointSource = std::function<platform::Vector3()>;

class BezierCurve {
public:
    PointSource startPoint, endPoint, controlPointStart, controlPointEnd;

    // The point at t (De Casteljau); throws std::logic_error when a point is missing.
    platform::Vector3 GetPath(float t) const;
};

}  // namespace VorbelGames::Utility
