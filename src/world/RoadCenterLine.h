#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace ic::road {

// Uniform Catmull-Rom between p1 (t = 0) and p2 (t = 1).
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t);

// A smooth line through every point: the first point, then samplesPerSegment samples
// per segment (fewer than 3 count as 2), the ends repeated as their own neighbours.
// A sample on top of the one before it is left out. Empty for fewer than 2 points.
std::vector<glm::vec3> SampleSplineCatmullRom(const std::vector<glm::vec3>& points, int samplesPerSegment);

// Points every `step` metres along the polyline (at least 0.001), plus both ends.
std::vector<glm::vec3> ResampleByDistance(const std::vector<glm::vec3>& points, float step);

// Keeps every step from climbing or falling steeper than maxAngleDegrees, front to
// back, so each point is held against the already limited one before it.
void ApplyInclineLimit(std::vector<glm::vec3>& points, float maxAngleDegrees);

// The distance along the polyline from its first point to each point.
std::vector<float> DistancesAlong(const std::vector<glm::vec3>& points);

}  // namespace ic::road
