/*
 * Builds the ground on both sides of the road as one grid mesh. Each centre point gives a row of
 * vertices from far left to far right: optional pad, outer edge, shelf and inner edge, then the
 * same mirrored. The outer heights follow the road's side slope plus noise, except on level ends.
 * The rows also fill the edge lines used by the background walls. roadLength and the folder's
 * position are only read here, so both must already fit the given points.
 */
#include <algorithm>

#include "platform/core/Transform.h"
#include "world/RoadCrossSection.h"
#include "world/RoadMeshPart.h"
#include "world/RoadTerrainNoise.h"
#include "world/RoadTool.h"

namespace ic {
namespace {

glm::vec3 AtHeight(const glm::vec3& p, float y) { return {p.x, y, p.z}; }

}  // namespace

void RoadTool::CreateTerrainMesh(const std::vector<glm::vec3>& points, Transform& meshFolder) {
    // Rows are appended to the edge lines below, so those of an earlier build have to go first.
    ClearEdgeLines();
    const std::vector<road::RoadCrossSection> sections = road::CrossSections(points);
    const float inner = roadWidth / 2 + dirtWidth;
    const float outer = inner + terrainWidth;
    const bool pad = backgroundEdgePad && backgroundPadWidth > 0.001f;
    const float padDepth = std::max(backgroundPadWidth, 0.0f);
    const float shelf = flatPad ? padOffset + padWidth : 0;
    const bool noisy = variationAmplitude > 0 || layer2Weight > 0;
    const float totalLength = std::max(roadLength, 0.0001f);
    // With useFlatEndcaps, a road up to twice flatLength is level throughout: at length 50 and
    // flatLength 30, levelEnd is 20, so s is always at most 30 or at least 20.
    const float levelEnd = std::max(roadLength - flatLength, 0.0f);

    // Texture u runs across the whole row, from the far left edge to the far right one.
    const float t = terrainWidth;
    const float y = pad ? backgroundPadWidth : 0;
    const float ux = std::max(uvScaleTerrain.x, 0.0001f);
    const float alongScale = std::max(uvScaleTerrain.y, 0.0001f);
    std::vector<float> rowU;
    if (pad) rowU.push_back(0);
    // With the defaults, rowU is 0, 0.04, 1.01, 1.04, 1.04, 1.07, 2.04, 2.08. Both inner edges
    // share 1.04, so the road's width uses up no texture. The order must match the vertices pushed
    // per row.
    rowU.insert(rowU.end(), {y / ux, (y + std::max(t - shelf, 0.0f)) / ux, (y + t) / ux, (y + t) / ux,
                             (shelf + y + t) / ux, (2 * t + y) / ux});
    if (pad) rowU.push_back((2 * t + 2 * y) / ux);
    const uint32_t a = static_cast<uint32_t>(rowU.size());
    // The pair between the two inner edges is the road's and the dirt's.
    const uint32_t roadColumn = pad ? 3 : 2;

    road::RoadMeshPart terrain;
    for (size_t i = 0; i < points.size(); ++i) {
        const glm::vec3 c = points[i];
        const glm::vec3 side = sections[i].side;
        const float s = sections[i].along;
        const float yL = c.y - side.y * inner;
        const float yR = c.y + side.y * inner;
        float oL = c.y - side.y * outer;
        float oR = c.y + side.y * outer;
        if (noisy) {
            const float weight = road::EdgeFalloff(terrainWidth, terrainEdgeFalloff) * EndcapFactor(s, totalLength);
            oL += weight * TerrainYOffset(s, terrainWidth, true);
            oR += weight * TerrainYOffset(s, terrainWidth, false);
        }
        // Drops the side slope as well as the noise: with side.y at 0.01, the outer left edge
        // would otherwise lie 2 below the inner one across 200 of terrain.
        if (useFlatEndcaps && (s <= flatLength || s >= levelEnd)) {
            oL = yL;
            oR = yR;
        }

        const glm::vec3 innerL = AtHeight(c - side * inner, yL);
        const glm::vec3 innerR = AtHeight(c + side * inner, yR);
        const glm::vec3 outerL = AtHeight(c - side * outer, oL);
        const glm::vec3 outerR = AtHeight(c + side * outer, oR);
        const glm::vec3 padL = pad ? AtHeight(outerL - side * padDepth, oL) : outerL;
        const glm::vec3 padR = pad ? AtHeight(outerR + side * padDepth, oR) : outerR;
        terrainInnerLeft.push_back(innerL);
        terrainInnerRight.push_back(innerR);
        terrainOuterLeft.push_back(outerL);
        terrainOuterRight.push_back(outerR);
        terrainBgOuterLeft.push_back(padL);
        terrainBgOuterRight.push_back(padR);

        // With flatPad off, shelf is 0 and these fall on the inner edges; the column count stays
        // the same and the extra quads have no area.
        const glm::vec3 shelfL = AtHeight(innerL - side * shelf, yL);
        const glm::vec3 shelfR = AtHeight(innerR + side * shelf, yR);
        if (pad) terrain.vertices.push_back(padL);
        terrain.vertices.insert(terrain.vertices.end(), {outerL, shelfL, innerL, innerR, shelfR, outerR});
        if (pad) terrain.vertices.push_back(padR);
        for (float u : rowU) terrain.uv.emplace_back(u, s / alongScale);
    }
    const uint32_t rows = static_cast<uint32_t>(points.size());
    for (uint32_t k = 0; k + 1 < rows; ++k) {
        for (uint32_t j = 0; j + 1 < a; ++j) {
            if (j == roadColumn) continue;
            const uint32_t v = k * a + j;
            terrain.triangles.insert(terrain.triangles.end(), {v, v + a, v + 1, v + 1, v + a, v + a + 1});
        }
    }

    const glm::vec3 origin = meshFolder.position();
    for (glm::vec3& v : terrain.vertices) v -= origin;
    road::CreateRoadMeshObject(
        meshFolder, {"TerrainMesh", "TerrainSides", "Terrain", terrainMaterial.shared(), terrainPhysicMaterial, false},
        std::move(terrain));
}

}  // namespace ic
