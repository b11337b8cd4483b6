#pragma once

#include <glm/vec3.hpp>

namespace ic {

class Collider;

// Where a wheel touches the ground, and how hard.
struct WheelHit {
    glm::vec3 point{0, 0, 0};
    glm::vec3 normal{0, 0, 0};
    glm::vec3 forwardDir{0, 0, 0};   // rolling direction on the ground
    glm::vec3 sidewaysDir{0, 0, 0};  // to the wheel's right on the ground
    float force = 0;                 // suspension force, newtons
    // Rolling direction: negative while the wheel spins faster than the ground
    // goes by (driving), positive while slower (braking). Sideways: the slip
    // angle in radians, positive sliding to the right.
    float forwardSlip = 0;
    float sidewaysSlip = 0;
    Collider* collider = nullptr;
};

}  // namespace ic
