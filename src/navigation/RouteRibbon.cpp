/*
 * Builds the route's flat quads and spaces its arrows. AddQuad appends to three parallel buffers
 * that ToMesh copies into a mesh, while ArrowStations uses none of that state.
 */
#include "navigation/RouteRibbon.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Maths.h"
#include "platform/render/Mesh.h"

namespace ic {
namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// Squared: stretches shorter than 0.1 get no quad and no arrows.
constexpr float kShortestStretch2 = 0.01f;

}  // namespace

void RouteRibbon::AddQuad(const glm::vec3& a, const glm::vec3& b, int stretch) {
    const glm::vec3 along = b - a;
    if (glm::dot(along, along) < kShortestStretch2) return;
    // Not re-normalised: on a slope the ribbon comes out a little narrower.
    const glm::vec3 right = glm::cross(kUp, maths::Normalized(along)) * halfWidth_;
    const auto index = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), {a - right, a + right, b - right, b + right});
    // Both triangles wind so that their normals point up. For a at the origin, b at (0, 0, 10) and
    // half width 1, right is (1, 0, 0) and each edge cross product is (0, 20, 0).
    triangles_.insert(triangles_.end(), {index, index + 2, index + 1, index + 2, index + 3, index + 1});
    const auto v = static_cast<float>(stretch);
    uv_.insert(uv_.end(), {{0.0f, v}, {1.0f, v}, {0.0f, v + 1.0f}, {1.0f, v + 1.0f}});
}

std::shared_ptr<Mesh> RouteRibbon::ToMesh(std::string name) const {
    std::shared_ptr<Mesh> mesh = Mesh::Create(std::move(name));
    mesh->SetVertices(vertices_);
    mesh->SetTriangles(triangles_, 0);
    mesh->SetUV(uv_);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

std::vector<glm::vec3> RouteRibbon::ArrowStations(const glm::vec3& p, const glm::vec3& q, float spacing) {
    const glm::vec3 along = q - p;
    if (glm::dot(along, along) < kShortestStretch2) return {};
    const float length = glm::length(along);
    const float quotient = std::floor(length / spacing);
    // With spacing 15, a length of 50 gives three arrows at 0, 15 and 30, and a length of 29 gives
    // one at 14.5. A quotient that is not finite also falls back to one, as it cannot be cast to
    // int.
    const int count = !std::isfinite(quotient) || quotient < 2.0f ? 1 : static_cast<int>(quotient);
    std::vector<glm::vec3> stations;
    stations.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        const float t = count == 1 ? 0.5f : maths::Clamp01(static_cast<float>(k) * spacing / length);
        stations.push_back(p + along * t);
    }
    return stations;
}

}  // namespace ic
