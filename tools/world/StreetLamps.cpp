/*
 * Assembles one street lamp from box visuals, a point light, a pool of light and a FakeLight that
 * ties them together. The lamp object is placed and turned first, and its parts are then set out
 * in its own space, with z pointing over the road. The light, pool and glowing panel must exist
 * before the FakeLight is given them.
 */
#include "tools/world/StreetLamps.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/FakeLight.h"
#include "platform/render/Light.h"
#include "platform/render/LightPool.h"
#include "platform/render/MeshRenderer.h"
#include "tools/scenes/SceneBasics.h"
#include "tools/world/WorldLooks.h"

namespace ic::author {
namespace {

constexpr float kHeight = 7.5f;
constexpr float kReach = 2.2f;

void MakeStatic(SceneObject* visual) { visual->GetComponent<MeshRenderer>()->isStatic = true; }

}  // namespace

void AddStreetLamp(Transform& parent, const glm::vec3& base, const glm::vec3& towardsRoad) {
    SceneObject* lamp = SceneObject::Create("StreetLamp", &parent);
    lamp->transform().SetPosition(base);
    // Turns local z towards the road: (1, 0, 0) gives 90 degrees and (-1, 0, 0) gives -90. Only
    // the horizontal direction counts, not the vector's length.
    const float heading = std::atan2(towardsRoad.x, towardsRoad.z) * 57.2957795f;
    lamp->transform().SetEulerAngles({0.0f, heading, 0.0f});
    Transform& t = lamp->transform();
    MakeStatic(AddVisual(t, "Pole", "Meshes/Cube", WorldLooks::kMetal, {0.0f, kHeight / 2, 0.0f}, {0.18f, kHeight, 0.18f}));
    MakeStatic(AddVisual(t, "Arm", "Meshes/Cube", WorldLooks::kMetal, {0.0f, kHeight, kReach / 2}, {0.12f, 0.12f, kReach}));
    MakeStatic(AddVisual(t, "Head", "Meshes/Cube", WorldLooks::kMetal, {0.0f, kHeight - 0.05f, kReach}, {0.45f, 0.18f, 0.8f}));
    // The panel's top, at 7.36 m, meets the underside of the head. Unlike the other visuals it is
    // not marked static; its renderer goes to the FakeLight below.
    SceneObject* glow = AddVisual(t, "Glow", "Meshes/Cube", WorldLooks::kLampGlow, {0.0f, kHeight - 0.16f, kReach},
                                  {0.36f, 0.04f, 0.7f});

    SceneObject* bulb = SceneObject::Create("Light", &t);
    bulb->transform().SetLocalPosition({0.0f, kHeight - 0.4f, kReach});
    auto* light = bulb->AddComponent<Light>();
    light->type = LightType::Point;
    light->color = Color(1.0f, 0.86f, 0.62f, 1.0f);
    light->intensity = 1.6f;
    light->range = 18.0f;
    // The light starts switched off and is left to the FakeLight.
    light->SetEnabled(false);

    SceneObject* poolObject = SceneObject::Create("LightPool", &t);
    // Roads are raised by up to 0.2 m, so 0.25 keeps the pool just above the surface.
    poolObject->transform().SetLocalPosition({0.0f, 0.25f, kReach});
    auto* pool = poolObject->AddComponent<LightPool>();
    pool->radius = 8.0f;
    pool->intensity = 0.9f;

    auto* fake = lamp->AddComponent<FakeLight>();
    fake->realLight = light;
    fake->projectors.emplace_back(pool);
    fake->lightRenderers.emplace_back(glow->GetComponent<MeshRenderer>());
}

}  // namespace ic::author
