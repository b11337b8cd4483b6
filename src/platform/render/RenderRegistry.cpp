/*
 * Keeps one list of raw pointers per kind of render component, and in each component a slot naming
 * its registry and its index there. Add writes the slot and Leave reads it back, so removal needs
 * no search. The two must always agree, which is why each change to a list also updates the slots
 * it affects. The registry owns none of the components.
 */
#include "platform/render/RenderRegistry.h"

#include <memory>
#include <type_traits>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LightPool.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ReflectionProbe.h"

namespace ic {

// Components that outlive the registry must not reach back into it.
RenderRegistry::~RenderRegistry() {
    Forget(renderers_);
    Forget(lights_);
    Forget(cameras_);
    Forget(particles_);
    Forget(pools_);
    Forget(probes_);
}

template <class T>
void RenderRegistry::Forget(std::vector<T*>& list) {
    // With its slot emptied, a component that is disabled or deleted later finds no registry to
    // leave.
    for (T* component : list) component->renderSlot_ = {};
    list.clear();
}

template <class T>
void RenderRegistry::Add(T& component) {
    // A filled slot means the component is already listed, so adding it twice cannot make a
    // duplicate entry.
    if (component.renderSlot_.registry) return;
    if constexpr (std::is_same_v<T, MeshRenderer>) {
        if (component.isBatched()) return;
    }
    std::vector<T*>& list = ListOf(&component);
    component.renderSlot_ = {this, static_cast<uint32_t>(list.size())};
    list.push_back(&component);
}

template <class T>
void RenderRegistry::Leave(T& component) {
    if (RenderRegistry* registry = component.renderSlot_.registry) registry->Remove(component);
}

template <class T>
void RenderRegistry::Remove(T& component) {
    std::vector<T*>& list = ListOf(&component);
    const uint32_t at = component.renderSlot_.index;
    T* last = list.back();
    // With entries A, B, C, removing A puts C at index 0 and shortens the list to C, B.
    list[at] = last;
    last->renderSlot_.index = at;
    list.pop_back();
    // Cleared last: when the component is itself the last entry, the index written above lands in
    // this same slot.
    component.renderSlot_ = {};
}

template void RenderRegistry::Add<MeshRenderer>(MeshRenderer&);
template void RenderRegistry::Add<Light>(Light&);
template void RenderRegistry::Add<Camera>(Camera&);
template void RenderRegistry::Add<ParticleSystem>(ParticleSystem&);
template void RenderRegistry::Add<LightPool>(LightPool&);
template void RenderRegistry::Add<ReflectionProbe>(ReflectionProbe&);
template void RenderRegistry::Leave<MeshRenderer>(MeshRenderer&);
template void RenderRegistry::Leave<Light>(Light&);
template void RenderRegistry::Leave<Camera>(Camera&);
template void RenderRegistry::Leave<ParticleSystem>(ParticleSystem&);
template void RenderRegistry::Leave<LightPool>(LightPool&);
template void RenderRegistry::Leave<ReflectionProbe>(ReflectionProbe&);

}  // namespace ic
