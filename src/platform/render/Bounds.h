#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace ic {

// An axis-aligned box: centre and half sizes.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    static Bounds FromMinMax(const glm::vec3& min, const glm::vec3& max);

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    glm::vec3 size() const { return extents * 2.0f; }

    // Grows the box to hold the point or the other box.
    void Encapsulate(const glm::vec3& point);
    void Encapsulate(const Bounds& other);
    bool Contains(const glm::vec3& point) const;
    // Squared distance from the point to the box; 0 inside.
    float SqrDistance(const glm::vec3& point) const;
    // The axis-aligned box around this box after the transform.
    Bounds Transformed(const glm::mat4& matrix) const;

    friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace ic
