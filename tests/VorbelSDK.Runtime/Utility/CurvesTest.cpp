#include <gtest/gtest.h>

#include "VorbelSDK.Runtime/Utility/BezierCurve.h"
#include "VorbelSDK.Runtime/Utility/CatmullRomSpline.h"
#include "VorbelSDK.Runtime/Utility/Range.h"

using namespace VorbelGames::Utility;
using platform::Vector3;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
}
PointSource At(Vector3 p) {
    return [p] { return p; };
}
}  // namespace

TEST(Range, IndexTextEqualityAndHash) {
    Range r(1.25f, 3.5f);
    EXPECT_EQ(r[0], 1.25f);
    r[1] = 4;
    EXPECT_EQ(r.max, 4);
    EXPECT_THROW(r[2], std::out_of_range);
    try {
        (void)r[-1];
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Invalid Range index!");
    }
    EXPECT_EQ(r.ToString(), "(1.3, 4.0)");
    EXPECT_EQ(r.ToString("F2"), "(1.25, 4.00)");
    EXPECT_EQ(r.ToString(""), "(1.25, 4)");
    EXPECT_EQ(Range(0.0f, 1), Range(-0.0f, 1));
    EXPECT_EQ(Range(0.0f, 1).GetHashCode(), Range(-0.0f, 1).GetHashCode());
    EXPECT_EQ(Range(0, 1).GetHashCode(), static_cast<int32_t>(0xFE000000u));  // bits of 1.0f shifted by 2
    EXPECT_NE(Range(1, 2), Range(2, 1));
}

TEST(BezierCurve, CubicThroughItsPoints) {
    BezierCurve c;
    Vector3 moving{0, 0, 0};
    c.startPoint = [&] { return moving; };
    c.controlPointStart = At({0, 1, 0});
    c.controlPointEnd = At({1, 1, 0});
    c.endPoint = At({1, 0, 0});
    ExpectNear(c.GetPath(0), {0, 0, 0});
    ExpectNear(c.GetPath(1), {1, 0, 0});
    ExpectNear(c.GetPath(0.5f), {0.5f, 0.75f, 0});
    moving = {0, 0, 8};  // points are read at each call
    ExpectNear(c.GetPath(0), {0, 0, 8});
    c.endPoint = nullptr;
    EXPECT_THROW(c.GetPath(0.5f), std::logic_error);
}

TEST(CatmullRomSpline, PassesThroughItsInnerPoints) {
    CatmullRomSpline s;
    for (Vector3 p :
         {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{2, 1, 0}, Vector3{3, 1, 0}, Vector3{4, 0, 0}})
        s.controlPointsList.push_back(At(p));
    // n = 5: s = 3t; at t = 0 the curve is at point 1, at t = 1/3 at point 2, at t = 2/3 at point 3.
    ExpectNear(s.GetPath(0), {1, 0, 0});
    ExpectNear(s.GetPath(1.0f / 3), {2, 1, 0});
    ExpectNear(s.GetPath(2.0f / 3), {3, 1, 0});
    // Between points 1 and 2 (u = 0.5): 0.5·(2·p1 + (p2−p0)·u + (2p0−5p1+4p2−p3)·u² + (−p0+3p1−3p2+p3)·u³)
    ExpectNear(s.GetPath(0.5f / 3), {1.5f, 0.5f, 0});
    // At t = 1 the wrapped indices (5 → 0, 6 → 1) keep the lookup inside the list.
    EXPECT_NO_THROW(s.GetPath(1));
    CatmullRomSpline one;
    one.controlPointsList.push_back(At({0, 0, 0}));
    EXPECT_THROW(one.GetPath(0.5f), std::logic_error);
}
