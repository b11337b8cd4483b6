/*
 * Lists a pool with RenderRegistry while it is enabled, and works out whether it shows and how
 * strongly. The owning lamp drives it through the enabled flag and fade.
 */
#include "platform/render/LightPool.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/render/FakeLightHub.h"
#include "platform/render/RenderRegistry.h"

namespace ic {

IC_REGISTER_COMPONENT(LightPool);

LightPool::~LightPool() { RenderRegistry::Leave(*this); }

void LightPool::OnEnable() { FindOrAddSystem<RenderRegistry>().Add(*this); }

void LightPool::OnDisable() { RenderRegistry::Leave(*this); }

bool LightPool::isShowing() const {
    return isActiveAndEnabled() && (!nightOnly || FakeLightHub::isNight) && fade > 0.0f && intensity > 0.0f &&
           radius > 0.0f;
}

Color LightPool::strength() const {
    // Fade is limited to 0..1 but intensity is not: intensity 2 at fade 0.5 gives 1, leaving the
    // colour unchanged. Alpha is not scaled.
    const float k = intensity * std::clamp(fade, 0.0f, 1.0f);
    return {color.r * k, color.g * k, color.b * k, color.a};
}

void LightPool::Fields(FieldVisitor& f) {
    f("color", color);
    f("radius", radius);
    f("intensity", intensity);
    f("fade", fade);
    f("nightOnly", nightOnly);
    f("cookie", cookie);
}

}  // namespace ic
