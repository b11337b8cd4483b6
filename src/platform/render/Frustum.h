#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Bounds.h"

namespace ic {

// The six planes of a view volume, taken from a view-projection matrix
// (clip space z from -w to w). Each plane's normal points inwards.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    // False only when the box lies wholly outside one plane; boxes near a
    // corner may pass, which costs a draw but never loses one.
    bool Intersects(const Bounds& box) const;
    bool Contains(const glm::vec3& point) const;

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace ic
