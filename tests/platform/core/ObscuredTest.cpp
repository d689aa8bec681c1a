/*
 * Checks that obscured numbers and flags compute, assign and copy like plain values, while an
 * int's raw bits differ from its value.
 */
#include "platform/core/Obscured.h"

#include <gtest/gtest.h>

using platform::ObscuredBool;
using platform::ObscuredFloat;
using platform::ObscuredInt;

TEST(Obscured, BehavesAsPlainValuesAndHidesTheBits) {
    ObscuredInt i = 1234;
    i += 6;
    ++i;
    // 1234 + 6 + 1 = 1241.
    EXPECT_EQ(static_cast<int>(i), 1241);
    EXPECT_NE(i.RawBits(), 1241u);

    ObscuredFloat f = 2.5f;
    f -= 0.5f;
    EXPECT_FLOAT_EQ(f, 2.0f);

    ObscuredBool b = true;
    EXPECT_TRUE(b);
    b = false;
    EXPECT_FALSE(b);

    ObscuredInt copy = i;
    EXPECT_EQ(copy, 1241);
}
