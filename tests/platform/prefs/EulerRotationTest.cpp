/*
 * Checks the conversion between Euler angles in degrees and quaternions, with fixed cases and with
 * random angles. Rotations are compared by AbsDot, since q and -q are the same rotation and
 * different angle triples can describe one rotation.
 */
#include "platform/prefs/EulerRotation.h"

#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <cmath>

using platform::EulerRotation;
using platform::Quaternion;
using platform::Vector3;

namespace {

// h is both sin 45 and cos 45, the half-angle terms of a 90 degree turn. The last case fixes the
// order: qy * qx has z = -h * h = -0.5, while qx * qy would give +0.5.
TEST(EulerRotation, EulerAnglesApplyRollThenPitchThenYaw) {
    const float h = std::sqrt(0.5f);
    struct Case {
        Vector3 degrees;
        Quaternion expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0, 1}},
        {{90, 0, 0}, {h, 0, 0, h}},
        {{0, 90, 0}, {0, h, 0, h}},
        {{0, 0, 90}, {0, 0, h, h}},
        // Yaw of 90 after a pitch of 90: q = qy * qx.
        {{90, 90, 0}, {0.5f, 0.5f, -0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        const Quaternion q = EulerRotation::Euler(c.degrees);
        EXPECT_NEAR(EulerRotation::AbsDot(q, c.expected), 1.0f, 1e-6f)
            << c.degrees.x << "," << c.degrees.y << "," << c.degrees.z;
    }
    EXPECT_EQ(EulerRotation::Angles(Quaternion::identity()), (Vector3{0, 0, 0}));
    const Vector3 back = EulerRotation::Angles(EulerRotation::Euler({10, 350, 200}));
    EXPECT_NEAR(EulerRotation::AbsDot(EulerRotation::Euler(back), EulerRotation::Euler({10, 350, 200})), 1.0f,
                1e-6f);
    EXPECT_NEAR(back.y, 350, 1e-3);
}

RC_GTEST_PROP(EulerRotation, EulerAnglesRebuildTheSameRotation, ()) {
    // Whole and half degrees hit the gimbal-locked pitches of 90 and 270 often enough.
    auto angle = [] { return static_cast<float>(*rc::gen::inRange(-720, 720)) / 2.0f; };
    const Quaternion q = EulerRotation::Euler({angle(), angle(), angle()});
    const Vector3 e = EulerRotation::Angles(q);
    // The upper bound is exclusive, which rounding can break: -1e-6f + 360 is exactly 360 in
    // float.
    for (float a : {e.x, e.y, e.z}) RC_ASSERT(a >= 0.0f && a < 360.0f);
    RC_ASSERT(EulerRotation::AbsDot(EulerRotation::Euler(e), q) > 1.0f - 1e-5f);
}

}  // namespace
