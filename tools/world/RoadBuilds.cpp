/*
 * Sets up a RoadTool for one planned road, runs it and hands back the line that traffic and
 * navigation follow. The kind of road decides the look: highways get terrain and hills shaped by
 * the variant and the seed, while town streets and bridges get concrete shoulders and use neither.
 * The settings and control points go in first, then the tool reloads, and only then is the centre
 * line read.
 */
#include "tools/world/RoadBuilds.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "tools/content/Looks.h"
#include "tools/world/WorldLooks.h"
#include "world/RoadTool.h"

namespace ic::author {

// The 2 cm steps between kinds keep overlapping surfaces from lying in the same plane.
// WorldBuilder subtracts the same value when it checks a road's end height, so both must take it
// from here.
float RoadBuilds::RaiseOf(Kind kind) {
    // Streets meeting at a junction overlap: each lower kind tucks under the one it meets.
    switch (kind) {
        case Kind::Highway:
        case Kind::MainStreet:
        case Kind::Bridge: return 0.2f;
        case Kind::SideStreet: return 0.18f;
        case Kind::BackStreet: return 0.16f;
    }
    return 0.2f;
}

std::vector<glm::vec3> RoadBuilds::Build(Transform& parent, const WorldPlan::Road& road, Kind kind,
                                         const WorldPlan::Variant& variant, int seed) {
    SceneObject* root = SceneObject::Create(road.name, &parent);
    SceneObject* toolObject = SceneObject::Create("RoadTool", &root->transform());
    auto* tool = toolObject->AddComponent<RoadTool>();
    const bool highway = kind == Kind::Highway;
    tool->roadWidth = road.width;
    tool->roadRaiseHeight = RaiseOf(kind);
    tool->generateTerrain = highway;
    tool->generateBackground = highway;
    tool->roadMaterial = Looks::GetMaterial(WorldLooks::kAsphalt);
    tool->uvScaleRoad = {road.width, 4.0f};
    if (highway) {
        tool->dirtWidth = 1.2f;
        tool->dirtMaterial = Looks::GetMaterial(WorldLooks::kDirt);
        tool->uvScaleDirt = {4.0f, 4.0f};
        tool->terrainMaterial = Looks::GetMaterial(WorldLooks::kGrass);
        tool->uvScaleTerrain = {16.0f, 16.0f};
        tool->backgroundMaterial = Looks::GetMaterial(WorldLooks::kHills);
        tool->uvScaleBackground = {1.0f, 80.0f};
        tool->backgroundHeight = 28.0f;
        tool->splineResampleStep = 3.0f;
        tool->maxIncline = variant.maxIncline;
        tool->variationAmplitude = variant.terrainAmplitude;
        tool->layer2Weight = variant.terrainRoughness;
        // Each seed gets its own hills: 0 gives 3242 and 1 gives 3373.
        tool->noiseSeed = 3242 + 131 * seed;
        // A level shelf wide enough for the railway beside the road.
        tool->padWidth = 44.0f;
        tool->flatLength = 90.0f;
        tool->flatEase = 80.0f;
    } else {
        // In town the shoulders are pavements.
        tool->dirtWidth = kind == Kind::Bridge ? 1.0f : 2.5f;
        tool->dirtMaterial = Looks::GetMaterial(WorldLooks::kConcrete);
        tool->uvScaleDirt = {3.0f, 3.0f};
        tool->splineResampleStep = 4.0f;
    }
    for (const glm::vec3& p : road.points) tool->AddControlPoint(p);
    tool->ReloadNodesFromFolderTarget(true, false);
    std::vector<glm::vec3> centre = tool->GetSampledCenterLine();
    // The sampled line lies below the asphalt by the raise height, so it is lifted here, on a
    // copy, to the surface that is driven on.
    for (glm::vec3& p : centre) p.y += tool->roadRaiseHeight;
    return centre;
}

}  // namespace ic::author
