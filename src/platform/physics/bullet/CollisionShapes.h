#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

class btCollisionShape;
class btTriangleIndexVertexArray;

namespace ic {

// A Bullet shape together with the memory it reads in place, and its volume
// (bodies share their mass out between their colliders by volume).
struct ShapeHolder {
    ShapeHolder();
    ~ShapeHolder();
    ShapeHolder(const ShapeHolder&) = delete;
    ShapeHolder& operator=(const ShapeHolder&) = delete;

    // Declared in this order so the shape goes before the arrays it points into.
    std::vector<float> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> shape;
    float volume = 0;
    // Concave triangle meshes collide only as static or kinematic shapes.
    bool concave = false;
};

std::unique_ptr<ShapeHolder> MakeBoxShape(const glm::vec3& size);
std::unique_ptr<ShapeHolder> MakeSphereShape(float radius);
// height is end to end, caps included; axis 0, 1 or 2 is X, Y or Z.
std::unique_ptr<ShapeHolder> MakeCapsuleShape(float radius, float height, int axis);
// Triangles whose indices fall outside the vertex list are left out.
std::unique_ptr<ShapeHolder> MakeTriangleMeshShape(const std::vector<glm::vec3>& positions,
                                                   const std::vector<int>& indices, const glm::vec3& scale);
std::unique_ptr<ShapeHolder> MakeConvexHullShape(const std::vector<glm::vec3>& positions, const glm::vec3& scale);

}  // namespace ic
