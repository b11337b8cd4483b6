/*
 * Supplies a collision shape from either a shared render mesh or the collider's own lists, the
 * shared mesh winning when set. Both setters clear the other source and raise revision_, which
 * ShapeDimensions reports so that the shape is built again.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/physics/bullet/CollisionShapes.h"
#include "platform/render/Mesh.h"

namespace ic {

IC_REGISTER_COMPONENT(MeshCollider);

void MeshCollider::SetMesh(std::vector<glm::vec3> positions, std::vector<int> indices) {
    // Without this the old shared mesh would still take precedence over the new lists.
    sharedMesh.Reset();
    vertices = std::move(positions);
    triangles = std::move(indices);
    ++revision_;
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    sharedMesh.Set(std::move(mesh));
    vertices.clear();
    triangles.clear();
    ++revision_;
}

const std::vector<glm::vec3>& MeshCollider::shapeVertices() const {
    return sharedMesh ? sharedMesh->vertices() : vertices;
}

std::vector<int> MeshCollider::shapeTriangles() const {
    if (!sharedMesh) return triangles;
    const std::vector<uint32_t> indices = sharedMesh->triangles();
    // Copies the mesh's unsigned indices into ints, so each call builds a new vector.
    return {indices.begin(), indices.end()};
}

void MeshCollider::Fields(FieldVisitor& f) {
    Collider::Fields(f);
    f("sharedMesh", sharedMesh);
    f("vertices", vertices);
    f("triangles", triangles);
    f("convex", convex);
}

std::unique_ptr<ShapeHolder> MeshCollider::CreateShape(const glm::vec3& scale) const {
    // The hull needs only the points; the triangles are ignored.
    if (convex) return MakeConvexHullShape(shapeVertices(), scale);
    return MakeTriangleMeshShape(shapeVertices(), shapeTriangles(), scale);
}

glm::vec4 MeshCollider::ShapeDimensions() const {
    // A change to the shared mesh moves its version on, which rebuilds the shape.
    const float meshVersion = sharedMesh ? static_cast<float>(sharedMesh->version()) : 0.0f;
    // Swapping in another list of the same length leaves the first three numbers alone, but
    // revision_ still differs.
    return {static_cast<float>(shapeVertices().size()), meshVersion, convex ? 1.0f : 0.0f,
            static_cast<float>(revision_)};
}

}  // namespace ic
