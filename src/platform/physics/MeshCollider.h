#pragma once

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/render/AssetRef.h"

namespace ic {

class Mesh;

// A triangle list given by the code that builds the object. A concave mesh is
// for static ground and kinematic bodies; on a simulated body it must be convex
// (its convex hull is used).
class MeshCollider : public Collider {
    IC_COMPONENT(MeshCollider)
public:
    // The shape: a render mesh (saved as a reference to its resource, so a large
    // ground is stored once), or, without one, these lists.
    AssetRef<Mesh> sharedMesh;
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    bool convex = false;

    // Replaces the shape; use these rather than editing the lists in place so the
    // change is noticed even when the sizes stay the same.
    void SetMesh(std::vector<glm::vec3> positions, std::vector<int> indices);
    // Takes the shape from the mesh (and from the mesh's later edits); the lists empty.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // The shape's vertices and triangles, from the mesh or the lists.
    const std::vector<glm::vec3>& shapeVertices() const;
    std::vector<int> shapeTriangles() const;

    void Fields(FieldVisitor& f) override;

protected:
    std::unique_ptr<ShapeHolder> CreateShape(const glm::vec3& scale) const override;
    glm::vec4 ShapeDimensions() const override;

private:
    int revision_ = 0;
};

}  // namespace ic
