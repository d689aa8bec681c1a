#pragma once
// A uniform Catmull-Rom spline through control points read where they are at each call.
#include <vector>

#include "VorbelSDK.Runtime/Utility/BezierCurve.h"

namespace VorbelGames::Utility {

class CatmullRomSpline {
public:
    std::vector<PointSource> controlPointsList;
    bool isLooping = false;  // only the editor preview of the original reads it

    // With n points, s = (n − 2) × t and i = floor(s): points i .. i + 3 (indices below 0 wrap to
    // n − 1, n to 0, above n to 1) at u = s − i. Needs at least two points.
    platform::Vector3 GetPath(float t) const;
};

}  // namespace VorbelGames::Utility
