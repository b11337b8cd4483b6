/*
 * Builds the upright walls along the chosen edges of the ground strip. GenerateBackground picks
 * the edges and their facing, BuildLine turns an edge into evenly spaced points, and BuildStrip
 * raises a textured band over those points and hands it to CreateMeshObject. The folders must
 * exist by then, as BuildStrip returns without a wall when the background folder is missing.
 */
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Maths.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "world/TerrainTool.h"

namespace ic {

void TerrainTool::GenerateBackground() {
    if (!EnableBackground || !BackgroundMaterial) return;
    if (BackgroundUV.y == 0) {
        Log::Warning("TerrainTool " + sceneObject().name() +
                     ": BackgroundUV.y (the wall length per texture repeat) is 0; the wall texture is not repeated");
    }
    const float halfLength = TerrainLength / 2;
    // The flags differ from edge to edge so that all four walls face into the strip: the corner
    // order gives +z at the bottom, -z at the top, +x at the left and -x at the right.
    if (EnableBackgroundBottom) BuildLine(0, TerrainWidth, -halfLength, true, "BackgroundBottom", false);
    if (EnableBackgroundTop) BuildLine(0, TerrainWidth, halfLength, false, "BackgroundTop", false);
    if (EnableBackgroundLeft) BuildLine(-halfLength, halfLength, 0, false, "BackgroundLeft", true);
    if (EnableBackgroundRight) BuildLine(-halfLength, halfLength, TerrainWidth, true, "BackgroundRight", true);
}

void TerrainTool::BuildLine(float a, float b, float fixedPos, bool facePositive, const std::string& name,
                            bool vertical) {
    // Whole cells, so the wall may run a little past b, as the ground does.
    const int steps = maths::CeilToInt(std::abs(b - a) / CellSize);
    std::vector<glm::vec3> points;
    // One point more than there are steps: an edge of 250 gives 10 steps and 11 points. An edge of
    // length 0 gives a single point, which BuildStrip rejects.
    for (int k = 0; k <= steps; ++k) {
        const float along = a + CellSize * static_cast<float>(k);
        points.push_back(vertical ? glm::vec3(fixedPos, 0, along) : glm::vec3(along, 0, fixedPos));
    }
    BuildStrip(points, name, facePositive);
}

void TerrainTool::BuildStrip(const std::vector<glm::vec3>& points, const std::string& name, bool facePositive) {
    Transform* folder = backgroundFolder();
    if (points.size() < 2 || !folder) return;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uv;
    // A length per u of 0 would make every u infinite: the texture then stays put along the wall.
    const float uPerMetre = BackgroundUV.y != 0 ? 1 / BackgroundUV.y : 0;
    // Running length along the wall, which keeps the texture even: with 50 metres per u, points 25
    // metres apart get u = 0, 0.5, 1.
    float distance = 0;
    for (size_t k = 0; k < points.size(); ++k) {
        if (k > 0) distance += glm::length(points[k] - points[k - 1]);
        const glm::vec3 bottom = points[k] + glm::vec3(0, BackgroundVerticalOffset, 0);
        // Vertices go in pairs, the foot at an even index and the top at the odd one after it; the
        // triangles below count on this.
        vertices.push_back(bottom);
        vertices.push_back(bottom + glm::vec3(0, BackgroundHeight, 0));
        uv.emplace_back(distance * uPerMetre, 0);
        uv.emplace_back(distance * uPerMetre, BackgroundUV.x);
    }
    std::vector<uint32_t> triangles;
    // Stops before the last pair, which has no next pair to join: 11 points make 22 vertices and
    // 10 quads.
    for (uint32_t r = 0; r + 2 < vertices.size(); r += 2) {
        if (facePositive) {
            triangles.insert(triangles.end(), {r, r + 2, r + 1, r + 1, r + 2, r + 3});
        } else {
            triangles.insert(triangles.end(), {r, r + 1, r + 2, r + 1, r + 3, r + 2});
        }
    }
    std::shared_ptr<Mesh> mesh = Mesh::Create(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    CreateMeshObject(name, *folder, std::move(mesh), BackgroundMaterial.shared());
}

}  // namespace ic
