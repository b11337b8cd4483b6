/*
 * Keeps a light listed in RenderRegistry while it is enabled and answers which light is the sun.
 * Enabling adds the light, creating the registry if needed; disabling and destruction both take it
 * out, so the list keeps no pointer to a dead light.
 */
#include "platform/render/Light.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderSettings.h"

namespace ic {

IC_REGISTER_COMPONENT(Light);

Light::~Light() { RenderRegistry::Leave(*this); }

void Light::OnEnable() { FindOrAddSystem<RenderRegistry>().Add(*this); }

void Light::OnDisable() { RenderRegistry::Leave(*this); }

glm::vec3 Light::direction() const { return transform().forward(); }

Light* Light::Sun() {
    // Only looks the registry up: without one, PickSun gets an empty list.
    const RenderRegistry* registry = FindSystem<RenderRegistry>();
    return RenderScene::PickSun(registry ? registry->lights() : std::span<Light* const>{});
}

void Light::Fields(FieldVisitor& f) {
    f("type", type);
    f("color", color);
    f("intensity", intensity);
    f("range", range);
    f("spotAngle", spotAngle);
    f("shadows", shadows);
    f("shadowStrength", shadowStrength);
    f("cullingMask", cullingMask);
}

}  // namespace ic
