/*
 * Copies the environment's sky and ground colours when a capture is asked for, and keeps the probe
 * listed with the render registry while it is enabled.
 */
#include "platform/render/ReflectionProbe.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/render/Environment.h"
#include "platform/render/RenderRegistry.h"

namespace ic {

IC_REGISTER_COMPONENT(ReflectionProbe);

// Leaving empties the slot, so this does nothing after OnDisable has already taken the probe out.
ReflectionProbe::~ReflectionProbe() { RenderRegistry::Leave(*this); }

void ReflectionProbe::OnEnable() { FindOrAddSystem<RenderRegistry>().Add(*this); }

void ReflectionProbe::OnDisable() { RenderRegistry::Leave(*this); }

void ReflectionProbe::Awake() {
    if (refreshMode == ReflectionProbeRefreshMode::OnAwake) RenderProbe();
}

int ReflectionProbe::RenderProbe() {
    const Environment env = Environment::Current();
    sky_ = env.skyColor;
    ground_ = env.groundColor;
    return ++captures_;
}

// The box moves with the object but ignores its rotation; the default size of 10 reaches 5 units
// either way.
Bounds ReflectionProbe::bounds() const { return {transform().position() + center, size * 0.5f}; }

void ReflectionProbe::Fields(FieldVisitor& f) {
    f("intensity", intensity);
    f("size", size);
    f("center", center);
    f("importance", importance);
    f("mode", mode);
    f("refreshMode", refreshMode);
}

}  // namespace ic
