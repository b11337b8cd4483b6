/*
 * Checks PerlinNoise::Noise by its properties and not by stored samples: one half at whole
 * coordinates, a range of 0 to 1, small changes for small steps, and defined results for huge or
 * non-finite input.
 */
#include "platform/core/PerlinNoise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ic {
namespace {

TEST(PerlinNoise, LatticePointsAreOneHalf) {
    for (float x : {0.0f, 1.0f, -3.0f, 17.0f, 255.0f, 1000.0f}) {
        for (float y : {0.0f, 2.0f, -8.0f, 99.0f}) {
            EXPECT_FLOAT_EQ(PerlinNoise::Noise(x, y), 0.5f) << x << ", " << y;
        }
    }
}

TEST(PerlinNoise, SmoothBoundedAndVaried) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = -200; i < 200; ++i) {
        for (int j = -20; j < 20; ++j) {
            const float x = static_cast<float>(i) * 0.137f;
            const float y = static_cast<float>(j) * 0.291f;
            const float n = PerlinNoise::Noise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lowest = std::fmin(lowest, n);
            highest = std::fmax(highest, n);
            // A step of 0.001 may change the value by less than 0.01, so a jump at a cell border
            // would show.
            EXPECT_LT(std::fabs(PerlinNoise::Noise(x + 0.001f, y) - n), 0.01f);
            EXPECT_LT(std::fabs(PerlinNoise::Noise(x, y + 0.001f) - n), 0.01f);
        }
    }
    // A constant 0.5 would pass the checks above; these two demand real variation.
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
}

TEST(PerlinNoise, SameInputSameValueAndFarCoordinatesWork) {
    EXPECT_EQ(PerlinNoise::Noise(3.7f, -1.2f), PerlinNoise::Noise(3.7f, -1.2f));
    // The lattice repeats every 256 units.
    EXPECT_FLOAT_EQ(PerlinNoise::Noise(3.25f, 1.5f), PerlinNoise::Noise(3.25f + 256.0f, 1.5f - 512.0f));
    // Both coordinates exceed a 32-bit int. Floats near 3.0e9 are 256 apart, so the added 0.5 is
    // lost and only the range is checked.
    const float far = PerlinNoise::Noise(3.0e9f + 0.5f, -7.0e12f);
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 1.0f);
    EXPECT_EQ(PerlinNoise::Noise(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.5f);
    EXPECT_EQ(PerlinNoise::Noise(1.0f, std::numeric_limits<float>::infinity()), 0.5f);
}

}  // namespace
}  // namespace ic
