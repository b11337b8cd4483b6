#include "platform/physics/MeshCollider.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/physics/CollisionShapes.h"

namespace ic {

IC_REGISTER_COMPONENT(MeshCollider);

void MeshCollider::SetMesh(std::vector<glm::vec3> positions, std::vector<int> indices) {
    vertices = std::move(positions);
    triangles = std::move(indices);
    ++revision_;
}

void MeshCollider::Fields(FieldVisitor& f) {
    Collider::Fields(f);
    f("vertices", vertices);
    f("triangles", triangles);
    f("convex", convex);
}

std::unique_ptr<ShapeHolder> MeshCollider::CreateShape(const glm::vec3& scale) const {
    if (convex) return MakeConvexHullShape(vertices, scale);
    return MakeTriangleMeshShape(vertices, triangles, scale);
}

glm::vec4 MeshCollider::ShapeDimensions() const {
    return {static_cast<float>(vertices.size()), static_cast<float>(triangles.size()), convex ? 1.0f : 0.0f,
            static_cast<float>(revision_)};
}

}  // namespace ic
