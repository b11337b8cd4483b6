/*
 * Bakes several placed meshes into one. CombineMeshes drops parts without a mesh, decides which
 * optional channels can be kept, then appends each part's data and shifts its indices to match the
 * joined vertex list.
 */
#include "world/MeshCombine.h"

#include <algorithm>
#include <cstdint>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace ic {
namespace {

// A channel counts as present when it has one entry per vertex. A single part without it rules it
// out for the whole merge, since the joined arrays would no longer line up with the vertices. An
// empty part list passes.
template <class Channel>
bool EveryPartHas(const std::vector<MeshCombinePart>& parts, Channel channel) {
    return std::all_of(parts.begin(), parts.end(), [&](const MeshCombinePart& p) {
        return (p.mesh.get()->*channel)().size() == p.mesh->vertices().size();
    });
}

}  // namespace

std::shared_ptr<Mesh> CombineMeshes(const std::vector<MeshCombinePart>& parts, std::string name, IndexFormat format) {
    std::vector<MeshCombinePart> used;
    for (const MeshCombinePart& p : parts) {
        // Null meshes must go before the channel checks, which dereference each mesh.
        if (p.mesh) used.push_back(p);
    }
    const bool keepNormals = EveryPartHas(used, &Mesh::normals);
    const bool keepUv = EveryPartHas(used, &Mesh::uv);
    const bool keepColors = EveryPartHas(used, &Mesh::colors);

    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;
    for (const MeshCombinePart& p : used) {
        const Mesh& mesh = *p.mesh;
        // Offset for this part's indices, taken before its vertices are added: after a part with 4
        // vertices, index 2 becomes 6.
        const auto base = static_cast<uint32_t>(vertices.size());
        // Normals follow the inverse transpose so non-uniform scale leaves them perpendicular.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(p.transform)));
        for (const glm::vec3& v : mesh.vertices()) vertices.push_back(glm::vec3(p.transform * glm::vec4(v, 1.0f)));
        if (keepNormals) {
            for (const glm::vec3& n : mesh.normals()) {
                const glm::vec3 moved = normalMatrix * n;
                const float length = glm::length(moved);
                // A normal that has shrunk to almost nothing becomes zero rather than being
                // divided by its tiny length.
                normals.push_back(length > 1e-20f ? moved / length : glm::vec3(0.0f));
            }
        }
        if (keepUv) uv.insert(uv.end(), mesh.uv().begin(), mesh.uv().end());
        if (keepColors) colors.insert(colors.end(), mesh.colors().begin(), mesh.colors().end());

        // A negative determinant means the transform flips handedness, so the last two corners are
        // swapped: 0, 1, 2 is written as 0, 2, 1.
        const bool mirrored = glm::determinant(glm::mat3(p.transform)) < 0.0f;
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const std::vector<uint32_t>& list = mesh.GetTriangles(s);
            for (size_t i = 0; i + 2 < list.size(); i += 3) {
                triangles.push_back(base + list[i]);
                triangles.push_back(base + list[mirrored ? i + 2 : i + 1]);
                triangles.push_back(base + list[mirrored ? i + 1 : i + 2]);
            }
        }
    }

    std::shared_ptr<Mesh> merged = Mesh::Create(std::move(name));
    merged->SetIndexFormat(format);
    merged->SetVertices(std::move(vertices));
    if (keepUv) merged->SetUV(std::move(uv));
    if (keepColors) merged->SetColors(std::move(colors));
    merged->SetTriangles(std::move(triangles));
    if (keepNormals) {
        merged->SetNormals(std::move(normals));
    } else {
        merged->RecalculateNormals();
    }
    merged->RecalculateBounds();
    return merged;
}

}  // namespace ic
