/*
 * Builds the two background walls along the outer terrain edges, replacing an earlier pair first.
 * Each wall is a strip with one bottom and one top vertex per edge point, stored relative to the
 * road's pivot, where the mesh folder is placed. The edges come from terrainBgOuterLeft and
 * terrainBgOuterRight, which CreateTerrainMesh fills, so the terrain must be built before the
 * walls.
 */
#include <algorithm>

#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "world/RoadCenterLine.h"
#include "world/RoadCrossSection.h"
#include "world/RoadMeshPart.h"
#include "world/RoadTool.h"

namespace ic {

void RoadTool::CreateBackgroundMesh(const std::vector<glm::vec3>& points, Transform& meshFolder) {
    // The loop walks a copy, because destroying a child changes the folder's own list.
    const std::vector<Transform*> children = meshFolder.children();
    for (Transform* child : children) {
        if (child->name() == "BackgroundLeft" || child->name() == "BackgroundRight") {
            DestroyImmediate(&child->sceneObject());
        }
    }
    const glm::vec3 pivot = road::RoadPivot(points);
    meshFolder.SetPosition(pivot);
    CreateBackgroundStrip(meshFolder, pivot, true);
    CreateBackgroundStrip(meshFolder, pivot, false);
}

void RoadTool::CreateBackgroundStrip(Transform& meshFolder, const glm::vec3& pivot, bool isLeft) {
    const std::vector<glm::vec3>& edge = isLeft ? terrainBgOuterLeft : terrainBgOuterRight;
    const std::vector<float> along = road::DistancesAlong(edge);
    const glm::vec3 up(0, 1, 0);
    const float uAlong = std::max(uvScaleBackground.y, 0.0001f);
    const float vTop = std::max(uvScaleBackground.x, 0.0001f);

    road::RoadMeshPart wall;
    for (size_t i = 0; i < edge.size(); ++i) {
        // With the defaults, an edge point at height 10 gives a foot at 5 and a top at 25, before
        // the pivot is taken off.
        const glm::vec3 bottom = edge[i] + up * backgroundVerticalOffset - pivot;
        // One texture repeat covers uvScaleBackground.y along the edge: at 10 along with the
        // default 5, u is 2.
        const float u = along[i] / uAlong;
        wall.vertices.insert(wall.vertices.end(), {bottom, bottom + up * backgroundHeight});
        wall.uv.insert(wall.uv.end(), {{u, 0}, {u, vTop}});
    }
    // Opposite windings, so both walls face the road.
    for (uint32_t r = 0; r + 2 < wall.vertices.size(); r += 2) {
        if (isLeft) {
            wall.triangles.insert(wall.triangles.end(), {r, r + 1, r + 2, r + 1, r + 3, r + 2});
        } else {
            wall.triangles.insert(wall.triangles.end(), {r, r + 2, r + 1, r + 1, r + 2, r + 3});
        }
    }
    const road::RoadMeshLook look{isLeft ? "BackgroundLeft" : "BackgroundRight",
                            isLeft ? "BackgroundLeftMesh" : "BackgroundRightMesh", "", backgroundMaterial.shared(),
                            {}, true};
    road::CreateRoadMeshObject(meshFolder, look, std::move(wall));
}

}  // namespace ic
