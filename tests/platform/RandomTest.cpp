/*
 * Checks that plat::Random repeats its sequence from a seed and keeps its draws within the asked
 * ranges, using fixed seeds so that each run sees the same draws.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Random.h"

#include <set>
#include <vector>

TEST(Random, SameSeedSameSequence) {
    plat::Random a(42), b(42);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Angle(), b.Angle());
}

TEST(Random, RangesStayInsideAndReachTheirEnds) {
    plat::Random r(1);
    std::set<int> ints;
    // Reversed on purpose: lo starts at the top and hi at the bottom, so the draws pull them
    // apart.
    float lo = 1, hi = 0;
    for (int i = 0; i < 4000; ++i) {
        const int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        ints.insert(v);
        const int below = r.Below(4);
        ASSERT_TRUE(below >= 0 && below < 4);
        const float f = r.Range(2.0f, 3.0f);
        ASSERT_TRUE(f >= 2.0f && f <= 3.0f);
        const float angle = r.Angle();
        ASSERT_TRUE(angle >= 0.0f && angle < 360.0f);
        const float u = r.Value();
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    // An integer range leaves out its high end, so -2 to 3 has five values, and 4000 draws must
    // have met each of them.
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);

    EXPECT_EQ(r.Range(5, 5), 5);  // empty ranges give the low end
    EXPECT_EQ(r.Range(5, 1), 5);
    EXPECT_EQ(r.Below(0), 0);
    EXPECT_EQ(r.Range(4.0f, 4.0f), 4.0f);
    const int full = r.Range(INT32_MIN, INT32_MAX);  // the widest span does not overflow
    EXPECT_LT(full, INT32_MAX);
}
