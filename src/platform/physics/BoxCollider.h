#pragma once

#include "platform/physics/Collider.h"

namespace ic {

class BoxCollider : public Collider {
    IC_COMPONENT(BoxCollider)
public:
    glm::vec3 size{1, 1, 1};  // edge lengths in the object's own space

    void Fields(FieldVisitor& f) override;

protected:
    std::unique_ptr<ShapeHolder> CreateShape(const glm::vec3& scale) const override;
    glm::vec4 ShapeDimensions() const override { return {size, 0}; }
};

}  // namespace ic
