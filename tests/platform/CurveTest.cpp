#include <gtest/gtest.h>

#include "platform/runtime/Curve.h"

#include <limits>

TEST(Curve, HermiteBetweenKeysAndFlatBeyondTheEnds) {
    // Slopes 1 at both ends of a 0..1 ramp: the Hermite cubic is the straight line.
    const plat::Curve line({{1, 1, 1, 1}, {0, 0, 1, 1}});  // given out of order
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(line.Evaluate(-3), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(7), 1);

    // Flat ends (ease in-out): h01(s) = 3s^2 - 2s^3.
    plat::Curve ease;
    ease.AddKey({0, 0, 0, 0});
    ease.AddKey({2, 10, 0, 0});
    EXPECT_FLOAT_EQ(ease.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 10 * (3 * 0.0625f - 2 * 0.015625f));

    // The slope is per unit of time: a 2-second segment with out-slope 3 rises 3/s at its start.
    const plat::Curve steep({{0, 0, 0, 3}, {2, 0, 0, 0}});
    EXPECT_NEAR(steep.Evaluate(0.001f) / 0.001f, 3, 0.01);

    // Three keys: the middle one is hit exactly and the second segment uses its own keys.
    const plat::Curve three({{0, 0, 0, 0}, {1, 4, 0, 0}, {3, 0, 0, 0}});
    EXPECT_FLOAT_EQ(three.Evaluate(1), 4);
    EXPECT_FLOAT_EQ(three.Evaluate(2), 2);
}

TEST(Curve, EmptySingleAndSteppedCurves) {
    EXPECT_EQ(plat::Curve().Evaluate(0.5f), 0);
    EXPECT_EQ(plat::Curve({{3, 9, 0, 0}}).Evaluate(-1), 9);
    const float inf = std::numeric_limits<float>::infinity();
    const plat::Curve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
}
