/*
 * Pins down the shared random generator: the exact numbers a seed produces, how a raw 32-bit
 * number maps onto a float or int range, and the limits of the drawn values. The generator's state
 * is static and moves on with each draw, so a test that draws must seed first and keep its order
 * of draws. The mapping tests pass raw numbers in directly and need no seed.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace ic {
namespace {

// Random is one shared source: every test seeds it first.

TEST(Random, SeedPinsTheSequence) {
    // Pinned so that a change to the generator or its seeding shows up here:
    // saved worlds and replays depend on these numbers.
    Random::Seed(1);
    const std::vector<uint32_t> one = {0x650941BAu, 0x54D30301u, 0x25D2F321u, 0x3FABDCA9u, 0x2AB8E0A6u};
    for (uint32_t expected : one) EXPECT_EQ(Random::NextRaw(), expected);

    Random::Seed(12345);
    const std::vector<int> dice = {53, 58, 47, 94, 29};
    for (int expected : dice) EXPECT_EQ(Random::Range(0, 100), expected);

    Random::Seed(1);
    // Value uses the same first raw number as above: 0x650941BA is 1695105466, and divided by
    // 0xFFFFFFFF that is about 0.394672.
    EXPECT_FLOAT_EQ(Random::Value(), 0.39467248f);
}

TEST(Random, SameSeedSameNumbers) {
    Random::Seed(777);
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(-5.0f, 5.0f));
    // Drawing from another seed in between shows that Seed resets the state completely, and the
    // final check that the seed really changes the numbers.
    Random::Seed(778);
    const float other = Random::Range(-5.0f, 5.0f);
    Random::Seed(777);
    for (float expected : first) EXPECT_EQ(Random::Range(-5.0f, 5.0f), expected);
    EXPECT_NE(other, first.front());
}

TEST(Random, FloatMappingReachesBothEnds) {
    struct Case {
        uint32_t raw;
        float a, b, expected;
    };
    // A raw 0 must give exactly a and 0xFFFFFFFF exactly b, also when a is above b. The range -3.3
    // to 1e8 is hard because floats near 1e8 are 8 apart: computing the low end as b + (a - b)
    // would give 0 instead of -3.3.
    const std::vector<Case> cases = {
        {0u, 0.0f, 1.0f, 0.0f},          {0xFFFFFFFFu, 0.0f, 1.0f, 1.0f},
        {0u, 0.1f, 0.7f, 0.1f},          {0xFFFFFFFFu, 0.1f, 0.7f, 0.7f},
        {0u, -3.3f, 1e8f, -3.3f},        {0xFFFFFFFFu, -3.3f, 1e8f, 1e8f},
        {0u, 5.0f, 2.0f, 5.0f},          {0xFFFFFFFFu, 5.0f, 2.0f, 2.0f},
        {0x80000000u, 0.0f, 2.0f, 1.0f}, {0xFFFFFFFFu, 4.0f, 4.0f, 4.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Random::MapToRange(c.raw, c.a, c.b), c.expected) << c.raw << " in " << c.a << ".." << c.b;
    }
}

TEST(Random, IntMappingExcludesTheTop) {
    struct Case {
        uint32_t raw;
        int a, b, expected;
    };
    // The top is excluded, so the largest raw number in 0..10 gives 9. An empty or reversed range
    // returns a: 3..3 gives 3 and 7..2 gives 7. INT_MIN..INT_MAX is wider than an int can hold, so
    // the width must not be computed as one.
    const std::vector<Case> cases = {
        {0u, 0, 10, 0},          {0xFFFFFFFFu, 0, 10, 9},         {0xFFFFFFFFu, -5, -4, -5},
        {0u, 3, 3, 3},           {0xFFFFFFFFu, 7, 2, 7},          {0u, INT_MIN, INT_MAX, INT_MIN},
        {0xFFFFFFFFu, INT_MIN, INT_MAX, INT_MAX - 1},             {0x80000000u, 0, 4, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Random::MapToRange(c.raw, c.a, c.b), c.expected) << c.raw << " in " << c.a << ".." << c.b;
    }
}

TEST(Random, DrawsStayInTheirRanges) {
    Random::Seed(42);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 3000; ++i) {
        const int n = Random::Range(4, 7);
        ASSERT_GE(n, 4);
        ASSERT_LT(n, 7);
        // The ASSERTs above end the test on a bad draw, which keeps this index within 0..2.
        ++seen[static_cast<size_t>(n - 4)];

        const float f = Random::Range(2.0f, -1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    // An even spread is about 1000 per value. The fixed seed makes the counts repeat from run to
    // run.
    for (int count : seen) EXPECT_GT(count, 800);

    for (int i = 0; i < 500; ++i) {
        EXPECT_LE(glm::length(Random::InsideUnitCircle()), 1.0f);
        EXPECT_LE(glm::length(Random::InsideUnitSphere()), 1.0f);
        EXPECT_NEAR(glm::length(Random::OnUnitSphere()), 1.0f, 1e-6f);
    }
}

}  // namespace
}  // namespace ic
