/*
 * Turns sizes and vertex lists into Bullet shapes, each returned in a ShapeHolder together with a
 * volume. Boxes, spheres and capsules use the magnitude of their sizes and a smallest extent, so
 * zero or negative input still yields a shape. The mesh and hull builders return a holder without
 * a shape when they are given nothing usable, so callers must check for that. Mesh data stays in
 * the holder because Bullet reads it in place.
 */
#include "platform/physics/bullet/CollisionShapes.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/physics/bullet/BulletMath.h"

namespace ic {
namespace {

// Bullet keeps a collision margin inside its boxes; thin boxes get a thinner one.
constexpr float kMargin = 0.04f;
// Degenerate sizes still make a shape the queries and pairs can handle.
constexpr float kSmallest = 0.001f;

// Volume of the axis-aligned box around the points, not of the solid they describe. A flat 10 by
// 10 sheet counts as 10 * 10 * 0.001 = 0.1 rather than zero.
float BoundsVolume(const std::vector<float>& xyz) {
    if (xyz.empty()) return 0;
    glm::vec3 lo(xyz[0], xyz[1], xyz[2]);
    glm::vec3 hi = lo;
    for (size_t i = 0; i + 2 < xyz.size(); i += 3) {
        const glm::vec3 p(xyz[i], xyz[i + 1], xyz[i + 2]);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const glm::vec3 d = glm::max(hi - lo, glm::vec3(kSmallest));
    return d.x * d.y * d.z;
}

// Vertices keep their order and number, so triangle indices made for the unscaled positions still
// fit.
std::vector<float> ScaledVertices(const std::vector<glm::vec3>& positions, const glm::vec3& scale) {
    std::vector<float> xyz;
    xyz.reserve(positions.size() * 3);
    for (const glm::vec3& p : positions) {
        const glm::vec3 s = p * scale;
        xyz.insert(xyz.end(), {s.x, s.y, s.z});
    }
    return xyz;
}

}  // namespace

ShapeHolder::ShapeHolder() = default;
ShapeHolder::~ShapeHolder() = default;

std::unique_ptr<ShapeHolder> MakeBoxShape(const glm::vec3& size) {
    const glm::vec3 half = glm::max(glm::abs(size) * 0.5f, glm::vec3(kSmallest));
    auto holder = std::make_unique<ShapeHolder>();
    auto box = std::make_unique<btBoxShape>(bt::ToBt(half));
    const float thinnest = std::min({half.x, half.y, half.z});
    // A margin of 0.04 would not fit inside a half size of 0.03; such a box gets 0.015 instead.
    if (thinnest < 2 * kMargin) box->setMargin(thinnest * 0.5f);
    holder->shape = std::move(box);
    holder->volume = 8 * half.x * half.y * half.z;
    return holder;
}

std::unique_ptr<ShapeHolder> MakeSphereShape(float radius) {
    const float r = std::max(std::abs(radius), kSmallest);
    auto holder = std::make_unique<ShapeHolder>();
    holder->shape = std::make_unique<btSphereShape>(r);
    holder->volume = 4.0f / 3.0f * glm::pi<float>() * r * r * r;
    return holder;
}

std::unique_ptr<ShapeHolder> MakeCapsuleShape(float radius, float height, int axis) {
    const float r = std::max(std::abs(radius), kSmallest);
    // The height includes both round ends, while Bullet wants only the straight part: radius 0.5
    // and height 2 leave 1. A height below twice the radius leaves 0, which makes a sphere.
    const float cylinder = std::max(std::abs(height) - 2 * r, 0.0f);
    auto holder = std::make_unique<ShapeHolder>();
    if (axis == 0) {
        holder->shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    } else if (axis == 2) {
        holder->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    } else {
        // Any axis value other than 0 or 2 ends up here, as a capsule along Y.
        holder->shape = std::make_unique<btCapsuleShape>(r, cylinder);
    }
    holder->volume = glm::pi<float>() * r * r * (cylinder + 4.0f / 3.0f * r);
    return holder;
}

std::unique_ptr<ShapeHolder> MakeTriangleMeshShape(const std::vector<glm::vec3>& positions,
                                                   const std::vector<int>& indices, const glm::vec3& scale) {
    auto holder = std::make_unique<ShapeHolder>();
    holder->concave = true;
    const int vertexCount = static_cast<int>(positions.size());
    holder->indices.reserve(indices.size() - indices.size() % 3);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // One index out of range drops the whole triangle, since Bullet would read outside the
        // vertex array through it.
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        holder->indices.insert(holder->indices.end(), {a, b, c});
    }
    if (holder->indices.empty()) return holder;
    holder->vertices = ScaledVertices(positions, scale);
    // Bullet keeps pointers to these two arrays rather than copies, so they must be neither
    // resized nor freed while the shape lives.
    holder->mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(holder->indices.size() / 3), holder->indices.data(), static_cast<int>(3 * sizeof(int)),
        vertexCount, holder->vertices.data(), static_cast<int>(3 * sizeof(float)));
    // Quantised bounding-volume tree: a 100k-triangle road builds in a fraction of a second.
    holder->shape = std::make_unique<btBvhTriangleMeshShape>(holder->mesh.get(), true, true);
    holder->volume = BoundsVolume(holder->vertices);
    return holder;
}

std::unique_ptr<ShapeHolder> MakeConvexHullShape(const std::vector<glm::vec3>& positions, const glm::vec3& scale) {
    auto holder = std::make_unique<ShapeHolder>();
    if (positions.empty()) return holder;
    const std::vector<float> xyz = ScaledVertices(positions, scale);
    // Unlike the triangle mesh, the hull shape copies its points, so the local array may go when
    // this returns.
    holder->shape = std::make_unique<btConvexHullShape>(xyz.data(), static_cast<int>(positions.size()),
                                                        static_cast<int>(3 * sizeof(float)));
    holder->volume = BoundsVolume(xyz);
    return holder;
}

}  // namespace ic
