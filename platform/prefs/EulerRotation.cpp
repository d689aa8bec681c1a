/*
 * Converts between Euler angles in degrees and quaternions, and compares two rotations. Euler
 * multiplies one half-angle quaternion per axis; Angles normalises its input, reads the angles
 * back from rotation matrix entries and wraps them into range. Both compute in double and narrow
 * to float only in the result.
 */
#include "platform/prefs/EulerRotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double DEG_TO_RAD = std::numbers::pi / 180.0;

struct Quat {
    double x, y, z, w;
};

Quat Multiply(const Quat& a, const Quat& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// fmod keeps the sign of its input, so -450 becomes -90 and then 270.
double NormaliseDegrees(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    // A value a hair below 360 rounds to 360 in single precision.
    if (static_cast<float>(d) >= 360.0f) d = 0;
    return d;
}

}  // namespace

Quaternion EulerRotation::Euler(const Vector3& degrees) {
    const double hx = degrees.x * DEG_TO_RAD / 2, hy = degrees.y * DEG_TO_RAD / 2,
                 hz = degrees.z * DEG_TO_RAD / 2;
    const Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quat qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quat qz{0, 0, std::sin(hz), std::cos(hz)};
    // The right-hand factor turns first: Z, then X, then Y. Another order gives a different
    // rotation, which Angles would no longer invert.
    const Quat q = Multiply(Multiply(qy, qx), qz);
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
            static_cast<float>(q.w)};
}

Vector3 EulerRotation::Angles(const Quaternion& q) {
    const double n = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z + double(q.w) * q.w);
    if (n == 0) return {};
    const double qx = q.x / n, qy = q.y / n, qz = q.z / n, qw = q.w / n;
    // Entries of the rotation matrix Ry * Rx * Rz that carry the three angles.
    const double m12 = 2 * (qy * qz - qw * qx);
    // Rounding can push the sine slightly past 1, where asin returns NaN.
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    double ax = std::asin(sinX), ay = 0, az = 0;
    // The limit is about 89.9 degrees of pitch; beyond it both arguments of these atan2 calls
    // shrink towards zero and rounding decides the angle.
    if (std::abs(sinX) < 0.999999) {
        ay = std::atan2(2 * (qx * qz + qw * qy), 1 - 2 * (qx * qx + qy * qy));
        az = std::atan2(2 * (qx * qy + qw * qz), 1 - 2 * (qx * qx + qz * qz));
    } else {
        // Gimbal lock: yaw and roll turn about the same axis; put all of it into yaw.
        ay = std::atan2(-2 * (qx * qz - qw * qy), 1 - 2 * (qy * qy + qz * qz));
    }
    return {static_cast<float>(NormaliseDegrees(ax / DEG_TO_RAD)),
            static_cast<float>(NormaliseDegrees(ay / DEG_TO_RAD)),
            static_cast<float>(NormaliseDegrees(az / DEG_TO_RAD))};
}

// Gives 1 for equal rotations only when both inputs have unit length; nothing is normalised here.
float EulerRotation::AbsDot(const Quaternion& a, const Quaternion& b) {
    return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
}

}  // namespace platform
