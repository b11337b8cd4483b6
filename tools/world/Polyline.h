#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace ic::author {

// Walking along a built road's centre line.
class Polyline {
public:
    explicit Polyline(std::vector<glm::vec3> points);

    float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
    glm::vec3 PointAt(float distance) const;
    glm::vec3 DirectionAt(float distance) const;
    // Points from the start to the end, both included, no further apart than spacing.
    std::vector<glm::vec3> Spaced(float spacing) const;
    // Every point moved sideways by offset (positive to the right of the direction of travel).
    std::vector<glm::vec3> Offset(float offset, float spacing) const;

private:
    size_t SegmentAt(float distance) const;

    std::vector<glm::vec3> points_;
    std::vector<float> distances_;
};

}  // namespace ic::author
