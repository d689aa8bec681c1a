/*
 * Pins the random generator's exact output and checks the quality of its bounded draws. Seeds pass
 * through a mixing step before they set up the generator, and ranges are drawn on top of its raw
 * 32-bit output. Fixed seeds make the statistical tests give the same result on each run.
 */
#include "platform/core/Pcg32.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

using platform::Pcg32;

TEST(Pcg32, MatchesTheReferenceOutputForSeed42Sequence54) {
    // The first outputs of the reference implementation's demo (pcg32_srandom_r(42, 54)).
    Pcg32 rng(42u, 54u);
    const std::array<uint32_t, 6> expected{0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                           0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (uint32_t e : expected) EXPECT_EQ(rng.NextUInt32(), e);
}

TEST(Pcg32, SeedsAreScrambledWithSplitMix64) {
    EXPECT_EQ(Pcg32::SplitMix64(0), 0xE220A8397B1DCDAFull);  // splitmix64's first output from state 0
    // FromSeed is the plain constructor fed with the mixed seed, on the same default sequence.
    Pcg32 viaMix = Pcg32::FromSeed(5);
    Pcg32 direct(Pcg32::SplitMix64(5));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(viaMix.NextUInt32(), direct.NextUInt32());
}

// Any change to the seed mixing, the default sequence or the way a draw is bounded alters these
// numbers, and with them the results of existing seeds.
TEST(Pcg32, GoldenVectorsPinTheDefaultSequenceAndTheBoundedDraw) {
    struct Case {
        uint64_t seed;
        int32_t min, max;
        std::vector<int32_t> expected;
    };
    // The upper limit is exclusive. The last case spans 2^32 - 1 values, a width that doesn't fit
    // in a signed 32-bit integer.
    const std::vector<Case> cases{
        {12345, 0, 75, {41, 10, 23, 68, 23, 11, 69, 46, 19, 25, 56, 12}},
        {7, -5, 5, {2, 2, -2, 3, -3, -2, -1, -1, -3, -4}},
        {1, INT32_MIN, INT32_MAX, {-1852878348, 1257182079, -1013184620}},
    };
    for (const Case& c : cases) {
        Pcg32 rng = Pcg32::FromSeed(c.seed);
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(rng.Range(c.min, c.max), c.expected[i]) << "seed " << c.seed << " draw " << i;
    }
    Pcg32 raw(0);
    EXPECT_EQ(raw.NextUInt32(), 0x348a463fu);
    EXPECT_EQ(raw.NextUInt32(), 0x4f205a1bu);
    Pcg32 wide = Pcg32::FromSeed(99);
    EXPECT_EQ(wide.NextBounded(3221225472u), 2947636172u);
    EXPECT_EQ(wide.NextBounded(3221225472u), 1238976597u);
}

TEST(Pcg32, RangeOfNothingGivesMinAndZeroBoundThrows) {
    Pcg32 rng(3);
    // An empty or reversed range gives its minimum, but a bound of 0 has no valid result and
    // throws.
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(9, 2), 9);
    EXPECT_THROW(rng.NextBounded(0), std::invalid_argument);
}

TEST(Pcg32, SmallRangesAreUniform) {
    // Chi-square over six faces; 60000 draws, critical value 20.5 for p = 0.001 at 5 degrees.
    Pcg32 rng(2024);
    std::array<int, 6> counts{};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[static_cast<size_t>(rng.Range(0, 6))];
    double chi = 0;
    // Each face is expected 10000 times; a face drawn 10100 times adds 100 * 100 / 10000 = 1.
    for (int c : counts) chi += (c - draws / 6.0) * (c - draws / 6.0) / (draws / 6.0);
    EXPECT_LT(chi, 20.5);
}

TEST(Pcg32, WideBoundsCarryNoBias) {
    // With bound 3 * 2^30 a plain modulo gives the lowest third half of all draws, and a multiply
    // without the rejection step gives every third value twice the weight.
    Pcg32 rng = Pcg32::FromSeed(77);
    const uint32_t bound = 3221225472u;
    int low = 0;
    int multipleOfThree = 0;
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        const uint32_t r = rng.NextBounded(bound);
        // 2^30 is a third of the bound, so a fair draw falls below it a third of the time.
        low += r < (1u << 30) ? 1 : 0;
        multipleOfThree += r % 3 == 0 ? 1 : 0;
    }
    // Either bias would push its share to about 0.5, far outside the 0.02 allowed; chance alone
    // moves it by about 0.003.
    EXPECT_NEAR(static_cast<double>(low) / draws, 1.0 / 3.0, 0.02);
    EXPECT_NEAR(static_cast<double>(multipleOfThree) / draws, 1.0 / 3.0, 0.02);
}
