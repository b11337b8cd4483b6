/*
 * Sweeps the centre line into two meshes, an asphalt strip and a pair of dirt shoulders, kept
 * apart so that each has its own material and physics settings. One loop emits a row of vertices
 * per centre point, the next two join neighbouring rows, and the results are then made relative to
 * the pivot. The mesh folder is moved to that pivot too, and CreateTerrainMesh reads its position,
 * so this has to run first.
 */
#include <algorithm>

#include "platform/core/Transform.h"
#include "world/RoadCrossSection.h"
#include "world/RoadMeshPart.h"
#include "world/RoadTool.h"

namespace ic {

void RoadTool::CreateRoadAndDirtMeshesSeparated(const std::vector<glm::vec3>& points, Transform& meshFolder) {
    const std::vector<road::RoadCrossSection> sections = road::CrossSections(points);
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 drop = up * (roadRaiseHeight * DirtDropFactor);
    const float hw = roadWidth / 2;
    const float e = hw + dirtWidth;
    const float dirtU = dirtWidth / std::max(uvScaleDirt.x, 0.0001f);
    const float dirtAlong = std::max(uvScaleDirt.y, 0.0001f);
    const float roadU = roadWidth / std::max(uvScaleRoad.x, 0.0001f);
    const float roadAlong = std::max(uvScaleRoad.y, 0.0001f);

    road::RoadMeshPart dirt;
    road::RoadMeshPart asphalt;
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 p = points[i] + up * roadRaiseHeight;
        const glm::vec3 side = sections[i].side;
        const float dirtV = sections[i].along / dirtAlong;
        const float roadV = sections[i].along / roadAlong;
        // With DirtDropFactor at 1 the drop cancels the raise, so the outer dirt edge lands
        // exactly where CreateTerrainMesh puts its inner edge and the two meshes meet.
        dirt.vertices.insert(dirt.vertices.end(),
                             {p - side * e - drop, p - side * hw, p + side * hw, p + side * e - drop});
        dirt.uv.insert(dirt.uv.end(), {{0, dirtV}, {dirtU, dirtV}, {0, dirtV}, {dirtU, dirtV}});
        asphalt.vertices.insert(asphalt.vertices.end(), {p - side * hw, p + side * hw});
        asphalt.uv.insert(asphalt.uv.end(), {{0, roadV}, {roadU, roadV}});
    }
    // Joining vertices 0 with 1 and 2 with 3 of each row leaves the middle open for the asphalt.
    // Adding to r, instead of subtracting from the unsigned size, keeps an empty list from
    // wrapping around.
    for (uint32_t r = 0; r + 4 < dirt.vertices.size(); r += 4) {
        dirt.triangles.insert(dirt.triangles.end(), {r, r + 4, r + 1, r + 1, r + 4, r + 5});
        dirt.triangles.insert(dirt.triangles.end(), {r + 2, r + 6, r + 3, r + 3, r + 6, r + 7});
    }
    for (uint32_t r = 0; r + 2 < asphalt.vertices.size(); r += 2) {
        asphalt.triangles.insert(asphalt.triangles.end(), {r, r + 2, r + 1, r + 1, r + 2, r + 3});
    }

    const glm::vec3 pivot = road::RoadPivot(points);
    meshFolder.SetPosition(pivot);
    for (glm::vec3& v : dirt.vertices) v -= pivot;
    for (glm::vec3& v : asphalt.vertices) v -= pivot;
    road::CreateRoadMeshObject(
        meshFolder, {"RoadMesh_Dirt", "Road_DirtMesh", "Terrain", dirtMaterial.shared(), dirtPhysicMaterial, false},
        std::move(dirt));
    road::CreateRoadMeshObject(meshFolder, {"RoadMesh_Road", "Road_RoadMesh", "Road", roadMaterial.shared(), {}, false},
                         std::move(asphalt));
}

}  // namespace ic
