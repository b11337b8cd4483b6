/*
 * Builds and shapes a road's centre line as a list of points: a smooth curve through given points,
 * an even respacing of it and a cap on its slope. ResampleByDistance measures with DistancesAlong,
 * so its spacing counts height as well as ground distance. ApplyInclineLimit changes the list in
 * place, while the two sampling functions return new ones.
 */
#include "world/RoadCenterLine.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Maths.h"

namespace ic::road {

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

std::vector<glm::vec3> SampleSplineCatmullRom(const std::vector<glm::vec3>& points, int samplesPerSegment) {
    std::vector<glm::vec3> line;
    const int n = static_cast<int>(points.size());
    if (n < 2) return line;
    const int samples = samplesPerSegment < 3 ? 2 : samplesPerSegment;
    line.push_back(points[0]);
    for (int i = 0; i + 1 < n; ++i) {
        const glm::vec3& p0 = points[static_cast<size_t>(std::max(i - 1, 0))];
        const glm::vec3& p1 = points[static_cast<size_t>(i)];
        const glm::vec3& p2 = points[static_cast<size_t>(i + 1)];
        const glm::vec3& p3 = points[static_cast<size_t>(std::min(i + 2, n - 1))];
        // j starts at 1 because t = 0 is the end of the segment before. Three points at 4 samples
        // give 1 + 2 * 4 = 9 points when none coincide.
        for (int j = 1; j <= samples; ++j) {
            const glm::vec3 p = CatmullRom(p0, p1, p2, p3, static_cast<float>(j) / static_cast<float>(samples));
            const glm::vec3 gap = p - line.back();
            if (glm::dot(gap, gap) > 0.00000001f) line.push_back(p);
        }
    }
    return line;
}

std::vector<glm::vec3> ResampleByDistance(const std::vector<glm::vec3>& points, float step) {
    std::vector<glm::vec3> out;
    const size_t n = points.size();
    if (n < 2) return out;
    const std::vector<float> d = DistancesAlong(points);
    const float total = d.back();
    // With a step of zero the targets would never reach the end of the line.
    step = std::max(step, 0.001f);
    out.push_back(points[0]);
    size_t k = 1;
    // Each target is a multiple of the step, so long roads do not drift.
    for (int i = 1;; ++i) {
        const float x = step * static_cast<float>(i);
        // A 10 m line with step 4 gives targets 4 and 8 and then the end point, so the last gap is
        // 2 m. The strict test keeps an exact multiple from doubling the end point.
        if (!(x < total)) break;
        while (k < n - 1 && d[k] < x) ++k;
        const float t = maths::Clamp01((x - d[k - 1]) / std::max(d[k] - d[k - 1], 0.000001f));
        out.push_back(points[k - 1] + (points[k] - points[k - 1]) * t);
    }
    out.push_back(points[n - 1]);
    return out;
}

void ApplyInclineLimit(std::vector<glm::vec3>& points, float maxAngleDegrees) {
    if (points.size() < 3) return;
    const float grade = std::tan(glm::radians(maxAngleDegrees));
    for (size_t k = 1; k < points.size(); ++k) {
        // This point has already been limited, so a cut carries forward. With a grade of 1 and
        // points 2 m apart on the ground, heights 0, 5, 5 become 0, 2, 4.
        const glm::vec3& before = points[k - 1];
        const float h = std::hypot(points[k].x - before.x, points[k].z - before.z);
        const float dy = points[k].y - before.y;
        const float limit = grade * h;
        if (std::abs(dy) > limit) points[k].y = before.y + std::copysign(limit, dy);
    }
}

std::vector<float> DistancesAlong(const std::vector<glm::vec3>& points) {
    std::vector<float> d(points.size(), 0.0f);
    for (size_t k = 1; k < points.size(); ++k) d[k] = d[k - 1] + glm::distance(points[k], points[k - 1]);
    return d;
}

}  // namespace ic::road
