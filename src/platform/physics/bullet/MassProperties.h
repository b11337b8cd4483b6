#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/Pose.h"

class btCollisionShape;

namespace ic {

// One solid shape of a body, placed in the body's own frame.
struct MassPart {
    const btCollisionShape* shape = nullptr;
    float volume = 0;
    Pose pose;
};

struct MassProperties {
    glm::vec3 centerOfMass{0, 0, 0};
    // Principal moments about the centre of mass along the body's own axes.
    glm::vec3 inertia{1, 1, 1};
};

// The mass is shared between the parts by volume, as one uniform material. A
// given centre of mass replaces the computed one and the moments are taken
// about it. Products of inertia are dropped: bodies are built square to their axes.
MassProperties ComputeMassProperties(const std::vector<MassPart>& parts, float mass,
                                     std::optional<glm::vec3> centerOfMass);

}  // namespace ic
