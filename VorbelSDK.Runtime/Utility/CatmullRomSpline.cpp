#include "VorbelSDK.Runtime/Utility/CatmullRomSpline.h"

#include <cmath>
#include <stdexcept>

namespace VorbelGames::Utility {

platform::Vector3 CatmullRomSpline::GetPath(float t) const {
    const auto n = static_cast<long>(controlPointsList.size());
    if (n < 2) throw std::logic_error("CatmullRomSpline: at least two control points are needed");
    const float s = static_cast<float>(n - 2) * t;
    const auto i = static_cast<long>(std::floor(s));
    auto point = [&](long k) {
        if (k < 0)
            k = n - 1;
        else if (k == n)
            k = 0;
        else if (k > n)
            k = 1;
        const auto& source = controlPointsList[static_cast<size_t>(k)];
        if (!source) throw std::logic_error("CatmullRomSpline: a control point is missing");
        return source();
    };
    const platform::Vector3 p0 = point(i), p1 = point(i + 1), p2 = point(i + 2), p3 = point(i + 3);
    const float u = s - static_cast<float>(i), u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p0 * -1 + p1 * 3 - p2 * 3 + p3) * u3) *
           0.5f;
}

}  // namespace VorbelGames::Utility
