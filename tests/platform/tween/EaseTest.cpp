/*
 * Checks the easing curves, first by rules that hold for every curve and then by values worked out
 * from the formulas. Times outside 0 to 1 are expected to give the end values, while inside that
 * range the back and elastic curves may go beyond them.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enumerators by value, so it relies on InOutBounce being the last one; a curve
    // added after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto e = static_cast<Ease>(i);
        SCOPED_TRACE(Easing::Name(e));
        EXPECT_EQ(Easing::Evaluate(e, 0.0), 0.0);
        EXPECT_EQ(Easing::Evaluate(e, 1.0), 1.0);
        EXPECT_EQ(Easing::Evaluate(e, -0.5), 0.0);
        EXPECT_EQ(Easing::Evaluate(e, 1.5), 1.0);
        // Close to the ends the curve is close to its end values (no jump at the pins).
        EXPECT_NEAR(Easing::Evaluate(e, 1e-6), 0.0, 1e-2);
        EXPECT_NEAR(Easing::Evaluate(e, 1 - 1e-6), 1.0, 1e-2);
    }
}

TEST(Easing, KnownValuesAndOvershoots) {
    struct Case {
        Ease ease;
        double t, expected;
    };
    // OutExpo at 0.5 is 1 - 2^-5 = 0.96875, OutSine at 1/3 is sin 30° = 0.5, and OutBounce first
    // touches 1 at 1/2.75.
    const Case cases[] = {
        {Ease::Linear, 0.25, 0.25},     {Ease::InQuad, 0.5, 0.25},      {Ease::OutQuad, 0.5, 0.75},
        {Ease::InOutQuad, 0.25, 0.125}, {Ease::InCubic, 0.5, 0.125},    {Ease::OutCubic, 0.5, 0.875},
        {Ease::InQuart, 0.5, 0.0625},   {Ease::InQuint, 0.5, 0.03125},  {Ease::InOutSine, 0.5, 0.5},
        {Ease::OutSine, 1.0 / 3, 0.5},  {Ease::InExpo, 0.5, 0.03125},   {Ease::OutExpo, 0.5, 0.96875},
        {Ease::InOutCirc, 0.5, 0.5},    {Ease::OutBounce, 1 / 2.75, 1}, {Ease::InOutBounce, 0.5, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Easing::Name(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-9);
    }
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2), 0.0);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.8), 1.0);
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1), 1.0);
    // A larger overshoot goes further.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7, 3.0), Easing::Evaluate(Ease::OutBack, 0.7));
    // A custom curve is pinned at its own ends.
    EaseSettings custom;
    custom.curve = [](float t) { return t * t * t; };
    EXPECT_NEAR(Easing::Evaluate(custom, 0.5), 0.125, 1e-7);
}
