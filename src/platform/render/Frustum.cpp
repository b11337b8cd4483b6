#include "platform/render/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace ic {

Frustum::Frustum(const glm::mat4& viewProjection) {
    // Rows of the matrix: a point is inside when -w <= x, y, z <= w.
    const glm::mat4 m = glm::transpose(viewProjection);
    planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (glm::vec4& p : planes_) {
        const float length = glm::length(glm::vec3(p));
        if (length > 0.0f) p /= length;
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const glm::vec4& p : planes_) {
        const glm::vec3 n(p);
        // How far the box reaches towards the plane's inside, from its centre.
        const float reach = glm::dot(glm::abs(n), box.extents);
        if (glm::dot(n, box.center) + p.w + reach < 0.0f) return false;
    }
    return true;
}

bool Frustum::Contains(const glm::vec3& point) const {
    for (const glm::vec4& p : planes_) {
        if (glm::dot(glm::vec3(p), point) + p.w < 0.0f) return false;
    }
    return true;
}

}  // namespace ic
