/*
 * Gives the physics a box whose edges are the size multiplied by the world scale, axis by axis.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/physics/bullet/CollisionShapes.h"

namespace ic {

IC_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Fields(FieldVisitor& f) {
    Collider::Fields(f);
    f("size", size);
}

std::unique_ptr<ShapeHolder> BoxCollider::CreateShape(const glm::vec3& scale) const {
    // Size (1, 2, 1) at scale (2, 1, 3) gives (2, 2, 3).
    return MakeBoxShape(size * scale);
}

}  // namespace ic
