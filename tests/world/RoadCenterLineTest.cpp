/*
 * Checks the centre line steps on plain point lists, with no scene or engine: the spline through
 * control points, the resampling to even distances and the limit on slope. The steps are called
 * singly, except that the climbing lines for the slope limit come out of the resampler. Expected
 * counts and distances can be worked out by hand from the short inputs.
 */
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "world/RoadCenterLine.h"

namespace ic::test {
namespace {

using road::ApplyInclineLimit;
using road::ResampleByDistance;
using road::SampleSplineCatmullRom;

std::vector<float> Gaps(const std::vector<glm::vec3>& line) {
    std::vector<float> gaps;
    for (size_t i = 1; i < line.size(); ++i) gaps.push_back(glm::distance(line[i], line[i - 1]));
    return gaps;
}

// The gaps fit a uniform Catmull-Rom segment that repeats its end points as the missing
// neighbours: z = 50t + 150t^2 - 100t^3. At t = 0.05 that is 2.8625 and at t = 0.1 it is 6.4, so
// the second gap is 3.5375.
TEST(RoadCenterLine, TwoPointsGiveASplineThatBunchesAtBothEnds) {
    const std::vector<glm::vec3> line = SampleSplineCatmullRom({{0, 0, 0}, {0, 0, 100}}, 20);
    ASSERT_EQ(line.size(), 21u);
    EXPECT_EQ(line.front(), glm::vec3(0, 0, 0));
    EXPECT_NEAR(line.back().z, 100, 1e-4f);
    const std::vector<float> gaps = Gaps(line);
    EXPECT_NEAR(gaps[0], 2.8625f, 1e-3f);
    EXPECT_NEAR(gaps[1], 3.5375f, 1e-3f);
    EXPECT_NEAR(gaps[2], 4.1375f, 1e-3f);
    for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], gaps[gaps.size() - 1 - i], 1e-3f) << i;
}

TEST(RoadCenterLine, SplineSamplesPerSegmentBelowThreeCountAsTwo) {
    struct Case {
        int samples;
        size_t points;
    };
    // Three points make two segments, so the count is 2 * samples + 1: 3 gives 7 and 80 gives 161,
    // while the inputs below 3 give the 5 points of two samples.
    for (const Case& c : {Case{-4, 5}, Case{0, 5}, Case{1, 5}, Case{2, 5}, Case{3, 7}, Case{80, 161}}) {
        const auto line = SampleSplineCatmullRom({{0, 0, 0}, {0, 0, 50}, {30, 0, 90}}, c.samples);
        EXPECT_EQ(line.size(), c.points) << c.samples;
    }
}

TEST(RoadCenterLine, SplinePassesThroughEveryPointAndSkipsRepeatedSamples) {
    const std::vector<glm::vec3> points = {{0, 0, 0}, {0, 0, 0}, {10, 0, 40}, {10, 0, 40}, {-20, 5, 90}};
    const auto line = SampleSplineCatmullRom(points, 10);
    // In squared form: neighbours must lie more than 0.0001 apart, although the input holds two
    // repeated points.
    for (float gap : Gaps(line)) EXPECT_GT(gap * gap, 0.00000001f);
    for (const glm::vec3& p : points) {
        float nearest = 1e9f;
        for (const glm::vec3& q : line) nearest = std::min(nearest, glm::distance(p, q));
        EXPECT_LT(nearest, 1e-4f) << p.x << "," << p.z;
    }
    EXPECT_TRUE(SampleSplineCatmullRom({{1, 2, 3}}, 20).empty());
}

TEST(RoadCenterLine, ResamplingSpacesPointsEvenlyAndKeepsBothEnds) {
    struct Case {
        float length;
        float step;
        size_t points;
        float lastGap;
    };
    // 10.5 by 2 gives 0, 2, 4, 6, 8, 10 and the end at 10.5, which makes seven points and a last
    // gap of 0.5.
    const Case cases[] = {
        {100, 2, 51, 2},
        {10.5f, 2, 7, 0.5f},
        {10, 2, 6, 2},  // the target at the very end is the end point, not a copy of it
        {1.0005f, 0, 1002, 0.0005f},  // no step is taken as 1 mm
    };
    for (const Case& c : cases) {
        // Uneven input spacing, as a spline gives.
        const auto line = ResampleByDistance({{0, 0, 0}, {0, 0, c.length * 0.1f}, {0, 0, c.length}}, c.step);
        ASSERT_EQ(line.size(), c.points) << c.length << " by " << c.step;
        const std::vector<float> gaps = Gaps(line);
        for (size_t i = 0; i + 1 < gaps.size(); ++i) ASSERT_NEAR(gaps[i], std::max(c.step, 0.001f), 1e-4f) << i;
        EXPECT_NEAR(gaps.back(), c.lastGap, 1e-4f);
        EXPECT_EQ(line.back(), glm::vec3(0, 0, c.length));
    }
    EXPECT_TRUE(ResampleByDistance({{0, 0, 0}}, 2).empty());
}

TEST(RoadCenterLine, InclineLimitHoldsEveryStepAgainstTheLimitedOneBefore) {
    for (float climb : {20.0f, -20.0f}) {
        // The slope is sqrt(100^2 + 20^2) = 101.98 long: the start, 50 full steps and the end make
        // 52 points.
        std::vector<glm::vec3> line = ResampleByDistance({{0, 0, 0}, {0, climb, 100}}, 2);
        ASSERT_EQ(line.size(), 52u);
        ApplyInclineLimit(line, 5);
        const float grade = std::tan(glm::radians(5.0f));
        for (size_t k = 1; k < line.size(); ++k) {
            const float h = std::hypot(line[k].x - line[k - 1].x, line[k].z - line[k - 1].z);
            EXPECT_LE(std::abs(line[k].y - line[k - 1].y), grade * h + 1e-4f) << k;
        }
        // tan(5 degrees) is 0.08749, so 100 of horizontal run allows 8.749 of the 20 asked for,
        // with the sign of the climb kept.
        EXPECT_NEAR(line.back().y, std::copysign(8.749f, climb), 0.01f);
    }
}

// A rise of 50 over a run of 10 is far beyond 5 degrees, so the height stays only because the line
// has too few points to be limited.
TEST(RoadCenterLine, InclineLimitLeavesLinesOfTwoPointsAlone) {
    std::vector<glm::vec3> line = {{0, 0, 0}, {0, 50, 10}};
    ApplyInclineLimit(line, 5);
    EXPECT_EQ(line[1].y, 50);
}

}  // namespace
}  // namespace ic::test
