#include "VorbelSDK.Runtime/Utility/BezierCurve.h"

#include <stdexcept>

namespace VorbelGames::Utility {

platform::Vector3 BezierCurve::GetPath(float t) const {
    if (!startPoint || !endPoint || !controlPointStart || !controlPointEnd)
        throw std::logic_error("BezierCurve: every point must be set");
    using platform::Lerp;
    const platform::Vector3 p0 = startPoint(), p1 = controlPointStart(), p2 = controlPointEnd(),
                            p3 = endPoint();
    const platform::Vector3 a = Lerp(p0, p1, t), b = Lerp(p1, p2, t), c = Lerp(p2, p3, t);
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

}  // namespace VorbelGames::Utility
