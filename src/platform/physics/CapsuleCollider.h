#pragma once

#include "platform/core/FieldEnum.h"
#include "platform/physics/Collider.h"

namespace ic {

// A cylinder with round ends along one of the object's axes. The height runs
// end to end; the radius scales with the larger of the two other axes.
class CapsuleCollider : public Collider {
    IC_COMPONENT(CapsuleCollider)
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };

    float radius = 0.5f;
    float height = 2;
    Direction direction = Direction::Y;

    void Fields(FieldVisitor& f) override;

protected:
    std::unique_ptr<ShapeHolder> CreateShape(const glm::vec3& scale) const override;
    glm::vec4 ShapeDimensions() const override { return {radius, height, static_cast<float>(direction), 0}; }
};

template <>
struct FieldEnum<CapsuleCollider::Direction>
    : FieldEnumRange<CapsuleCollider::Direction::X, CapsuleCollider::Direction::Z> {};

}  // namespace ic
