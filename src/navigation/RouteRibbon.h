#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ic {

class Mesh;

// The route ribbon's geometry: a chain of independent flat quads, one per
// stretch of the route. Along the ribbon v grows by one per stretch, so the
// texture repeats once per stretch whatever its length.
class RouteRibbon {
public:
    explicit RouteRibbon(float width) : halfWidth_(width * 0.5f) {}

    // The quad from a to b as stretch number `stretch`. A stretch shorter than
    // 0.1 adds nothing but keeps its number, so later quads keep their v.
    void AddQuad(const glm::vec3& a, const glm::vec3& b, int stretch);

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& triangles() const { return triangles_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }

    // A new mesh of the quads, with normals and bounds. Indices are kept 32-bit
    // here; the mesh draws with 16-bit ones until it has more vertices than they reach.
    std::shared_ptr<Mesh> ToMesh(std::string name) const;

    // Where the arrows of one stretch from p to q stand: every `spacing` from p,
    // or a single one halfway when fewer than two fit. Empty for a stretch shorter
    // than 0.1; the caller refuses a spacing that is not above zero.
    static std::vector<glm::vec3> ArrowStations(const glm::vec3& p, const glm::vec3& q, float spacing);

private:
    float halfWidth_;
    std::vector<glm::vec3> vertices_;
    std::vector<uint32_t> triangles_;
    std::vector<glm::vec2> uv_;
};

}  // namespace ic
