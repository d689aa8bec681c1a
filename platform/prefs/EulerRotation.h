#pragma once
// Euler angles of a rotation, in degrees, applied about Z first, then X, then Y (roll, pitch, yaw),
// which is the order a Y-up scene expects. The typed preference accessors keep quaternions this way.
#include "platform/core/Math.h"

namespace platform {

class EulerRotation {
public:
    static Quaternion Euler(const Vector3& degrees);
    // Angles that rebuild the rotation through Euler(), each in [0, 360).
    static Vector3 Angles(const Quaternion& rotation);
    // 1 when both describe the same rotation (q and -q do).
    static float AbsDot(const Quaternion& a, const Quaternion& b);
};

}  // namespace platform
