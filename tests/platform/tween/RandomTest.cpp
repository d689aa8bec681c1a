/*
 * Checks the generator against known output, then the bounds, evenness and repeatability of the
 * static random functions built for game code. Those functions share one state per thread, so each
 * test seeds it before drawing.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

using namespace platform;

TEST(Random, Pcg32MatchesTheReferenceOutput) {
    // pcg32_srandom(42, 54), the reference implementation's demo.
    Pcg32 g(42, 54);
    const std::array<uint32_t, 6> expected{0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                           0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t e : expected) EXPECT_EQ(g.NextUInt32(), e);
}

TEST(Random, RangesKeepTheirBoundsAndAreUniform) {
    Random::InitState(7);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        int v = Random::Range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        // Shifts the values -2 to 3 onto the indexes 0 to 5.
        counts[v + 2]++;
    }
    // 60000 draws over six values give 10000 each; the tolerance of 500 is more than five standard
    // deviations.
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(4, 1);  // reversed: (1, 4]
        ASSERT_GT(v, 1);
        ASSERT_LE(v, 4);
        float f = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // Extreme span: the whole int range minus one value.
    for (int i = 0; i < 100; ++i) ASSERT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Random, ASeedRepeatsAndEachThreadHasItsOwnGenerator) {
    Random::InitState(99);
    int a = Random::Range(0, 1000000), b = Random::Range(0, 1000000);
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Range(0, 1000000), b);

    // Taken after two draws, so seeding a shared generator on the other thread would show up as a
    // changed state.
    auto state = Random::GetState();
    int onOtherThread = -1;
    std::thread([&] {
        Random::InitState(99);
        onOtherThread = Random::Range(0, 1000000);
    }).join();
    EXPECT_EQ(onOtherThread, a);
    EXPECT_EQ(Random::GetState(), state);  // untouched by the other thread
}
