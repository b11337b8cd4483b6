/*
 * Puts ground into the scene by creating an object under the given parent, attaching a builder
 * component and filling in its settings. City ground and river strips share one helper for size,
 * materials and backdrop; each caller then places the strip, picks its walled sides and finishes
 * with Generate. Fenced areas skip that helper and hand a recipe to the area builder instead.
 */
#include "tools/world/WorldGround.h"

#include "platform/core/Engine.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "tools/content/Looks.h"
#include "tools/world/WorldLooks.h"
#include "tools/world/WorldTemplates.h"
#include "world/POITool.h"
#include "world/TerrainTool.h"

namespace ic::author {
namespace {

// Generate is left to the caller, because position, walled sides and river still have to be set on
// the returned tool.
TerrainTool& Strip(Transform& parent, const std::string& name, float width, float length) {
    SceneObject* object = SceneObject::Create(name, &parent);
    auto* tool = object->AddComponent<TerrainTool>();
    tool->TerrainWidth = width;
    tool->TerrainLength = length;
    tool->GrassMaterial = Looks::GetMaterial(WorldLooks::kGrass);
    tool->BackgroundMaterial = Looks::GetMaterial(WorldLooks::kHills);
    tool->BackgroundHeight = 28.0f;
    tool->BackgroundVerticalOffset = -5.0f;
    tool->BackgroundUV = {1.0f, 80.0f};
    tool->EnableBackground = true;
    return *tool;
}

}  // namespace

void WorldGround::AddCityGround(Transform& parent, const std::string& name, const glm::vec3& centre, float width,
                                float length) {
    TerrainTool& tool = Strip(parent, name, width, length);
    // The strip runs from x = 0 to its width: its origin sits on the city's left edge.
    tool.transform().SetPosition(centre - glm::vec3(width / 2, 0.0f, 0.0f));
    tool.EnableBackgroundLeft = true;
    tool.EnableBackgroundRight = true;
    tool.Generate();
}

void WorldGround::AddRiverStrip(Transform& parent, const std::string& name, const glm::vec3& crossing, float width,
                                float length) {
    TerrainTool& tool = Strip(parent, name, width, length);
    // Turned a quarter round, the strip's width runs along the road (its x becomes -z)
    // and the river down its middle runs across the road.
    tool.transform().SetPosition(crossing + glm::vec3(0.0f, 0.0f, width / 2));
    // With a width of 150 and a crossing at z = 1000, the strip starts at z = 1075 and runs back
    // to 925.
    tool.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    tool.EnableRiver = true;
    tool.RiverWidth = 40.0f;
    tool.RiverDepth = 4.0f;
    tool.WaterHeight = -2.2f;
    tool.WaterMaterial = Looks::GetMaterial(WorldLooks::kWater);
    // After the turn the left and right edges lie across the highway, so walls there would cut the
    // road; the other two edges carry them.
    tool.EnableBackgroundTop = true;
    tool.EnableBackgroundBottom = true;
    tool.Generate();
}

void WorldGround::AddArea(Transform& parent, const std::string& name, const std::vector<glm::vec3>& corners,
                          const std::vector<std::pair<int, int>>& gates, bool lawn) {
    SceneObject* object = SceneObject::Create(name, &parent);
    auto* tool = object->AddComponent<POITool>();
    POITool::AreaRecipe area;
    area.worldPoints = corners;
    // Pairs are passed on as given, without a check against the number of corners.
    for (const auto& [i, j] : gates) area.gateEdges.push_back({i, j});
    // Only the floor depends on lawn; parks and yards get the same fence pieces.
    area.material = Looks::GetMaterial(lawn ? WorldLooks::kParkLawn : WorldLooks::kConcrete);
    area.fenceTemplate = Engine::Current()->TemplateStore().Load(WorldTemplates::kFencePiece);
    tool->AddArea(area);
}

}  // namespace ic::author
