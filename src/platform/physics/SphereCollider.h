#pragma once

#include "platform/physics/Collider.h"

namespace ic {

// Scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
    IC_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;

    void Fields(FieldVisitor& f) override;

protected:
    std::unique_ptr<ShapeHolder> CreateShape(const glm::vec3& scale) const override;
    glm::vec4 ShapeDimensions() const override { return {radius, 0, 0, 0}; }
};

}  // namespace ic
