/*
 * Does the arithmetic of axis-aligned boxes kept as a centre and half sizes, going through min and
 * max corners to grow a box.
 */
#include "platform/render/Bounds.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace ic {

Bounds Bounds::FromMinMax(const glm::vec3& min, const glm::vec3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

void Bounds::Encapsulate(const glm::vec3& point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::Contains(const glm::vec3& point) const {
    const glm::vec3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

float Bounds::SqrDistance(const glm::vec3& point) const {
    // An axis on which the point lies within the box counts as zero. With half sizes of 1, a point
    // at (3, 0.5, 0) from the centre gives (2, 0, 0), so 4.
    const glm::vec3 outside = glm::max(glm::abs(point - center) - extents, glm::vec3(0.0f));
    return glm::dot(outside, outside);
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    // The new half sizes are the box's axes after the transform, taken by absolute value.
    const glm::vec3 c = glm::vec3(matrix * glm::vec4(center, 1.0f));
    const glm::mat3 m(matrix);
    // A box with half sizes of 1 turned 45 degrees about Y gets 0.707 + 0.707 = 1.414 along x and
    // z.
    const glm::vec3 e = glm::abs(m[0]) * extents.x + glm::abs(m[1]) * extents.y + glm::abs(m[2]) * extents.z;
    return {c, e};
}

}  // namespace ic
