/*
 * Blends two poses: from x = 2 to x = 6, t = 0.25 gives 3.
 */
#include "platform/physics/Pose.h"

#include <glm/glm.hpp>

namespace ic {

Pose Interpolate(const Pose& from, const Pose& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t)};
}

}  // namespace ic
