/*
 * Turns radius, height, direction and world scale into a capsule shape.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/physics/bullet/CollisionShapes.h"

namespace ic {

IC_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Fields(FieldVisitor& f) {
    Collider::Fields(f);
    f("radius", radius);
    f("height", height);
    f("direction", direction);
}

std::unique_ptr<ShapeHolder> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    // The axis indexes s below, so a direction outside the enum is forced into 0 to 2.
    const int axis = std::clamp(static_cast<int>(direction), 0, 2);
    const glm::vec3 s = glm::abs(scale);
    const float along = s[axis];
    // For axis Y and scale (2, 3, -4), the height grows by 3 and the radius by 4.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    return MakeCapsuleShape(radius * across, height * along, axis);
}

}  // namespace ic
