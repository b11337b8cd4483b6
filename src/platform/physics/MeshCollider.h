#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace ic {

// A triangle list given by the code that builds the object. A concave mesh is
// for static ground and kinematic bodies; on a simulated body it must be convex
// (its convex hull is used).
class MeshCollider : public Collider {
    IC_COMPONENT(MeshCollider)
public:
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    bool convex = false;

    // Replaces the mesh; use this rather than editing the lists in place so the
    // change is noticed even when the sizes stay the same.
    void SetMesh(std::vector<glm::vec3> positions, std::vector<int> indices);

    void Fields(FieldVisitor& f) override;

protected:
    std::unique_ptr<ShapeHolder> CreateShape(const glm::vec3& scale) const override;
    glm::vec4 ShapeDimensions() const override;

private:
    int revision_ = 0;
};

}  // namespace ic
