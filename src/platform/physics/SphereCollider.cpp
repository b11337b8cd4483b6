/*
 * Adds a radius to the shared collider fields and builds a sphere scaled with its object.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/physics/bullet/CollisionShapes.h"

namespace ic {

IC_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Fields(FieldVisitor& f) {
    Collider::Fields(f);
    f("radius", radius);
}

std::unique_ptr<ShapeHolder> SphereCollider::CreateShape(const glm::vec3& scale) const {
    // Radius 0.5 at scale (1, -3, 2) gives 1.5; mirroring does not matter.
    return MakeSphereShape(radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}));
}

}  // namespace ic
