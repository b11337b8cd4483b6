/*
 * Switches one lamp between darkness, a real light and its light pools, using the night flag,
 * player position and real-light distance held in FakeLightHub. UpdateLight settles day first,
 * then the real light, then the pool fade, so the real light and the pools are not on together.
 * ShowCheap skips those tests, and its result lasts until the next UpdateLight.
 */
#include "platform/render/FakeLight.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/FakeLightHub.h"

namespace ic {

IC_REGISTER_COMPONENT(FakeLight);

void FakeLight::ShowPools(bool show, float fade) {
    for (const Ref<LightPool>& pool : projectors) {
        if (!pool) continue;
        pool->SetEnabled(show);
        pool->fade = fade;
    }
}

void FakeLight::UpdateLight() {
    const bool night = FakeLightHub::isNight;
    if (volumetric) volumetric->SetActive(night);
    for (const Ref<MeshRenderer>& r : lightRenderers) {
        if (r) r->SetEnabled(night);
    }
    if (!night) {
        if (realLight) realLight->SetEnabled(false);
        ShowPools(false, 0.0f);
        return;
    }
    const std::optional<glm::vec3> player = FakeLightHub::PlayerPosition();
    // Without a player this is the distance where fading starts, so the pools get full strength.
    const float distance = player ? glm::length(*player - transform().position()) : maxPoolDistance - fadeRange;
    const bool real = player && distance <= FakeLightHub::realLightDistance;
    if (realLight) realLight->SetEnabled(real);
    if (real) {
        ShowPools(false, 0.0f);
        return;
    }
    // With the defaults, fading starts at 230: distance 240 gives 1 - 10/20 = 0.5, and 250 or more
    // gives 0, which disables the pools. The lower bound on fadeRange prevents division by zero.
    const float fade = 1.0f - std::clamp((distance - (maxPoolDistance - fadeRange)) / std::max(fadeRange, 1e-3f), 0.0f, 1.0f);
    ShowPools(fade > 0.0f, fade);
}

void FakeLight::ShowCheap() {
    if (realLight) realLight->SetEnabled(false);
    ShowPools(true, 1.0f);
    if (volumetric) volumetric->SetActive(false);
    for (const Ref<MeshRenderer>& r : lightRenderers) {
        if (r) r->SetEnabled(false);
    }
}

void FakeLight::Fields(FieldVisitor& f) {
    f("realLight", realLight);
    f("projectors", projectors);
    f("volumetric", volumetric);
    f("lightRenderers", lightRenderers);
    f("maxPoolDistance", maxPoolDistance);
    f("fadeRange", fadeRange);
}

}  // namespace ic
