#pragma once

#include <span>
#include <vector>

#include "platform/core/EngineSystem.h"

namespace ic {

class Camera;
class Light;
class LightPool;
class MeshRenderer;
class ParticleSystem;
class ReflectionProbe;

// The render components of the running engine that are enabled on active
// objects, kept as they come and go so that a frame reads them without
// searching the scenes. Each component joins in OnEnable and leaves in
// OnDisable (deactivation, a parent's too, and destruction run it) or when it
// is deleted. The first component to join installs the registry, so it holds
// everything whether or not a RenderSystem exists yet. Leaving swaps the last
// entry into the gap: the lists are in a fixed order for a given sequence of
// joins and leaves, not in hierarchy order.
class RenderRegistry final : public EngineSystem {
public:
    RenderRegistry() = default;
    ~RenderRegistry() override;
    RenderRegistry(const RenderRegistry&) = delete;
    RenderRegistry& operator=(const RenderRegistry&) = delete;


    template <class T>
    void Add(T& component);
    // Takes the component out of its registry's list, if it is in one.
    template <class T>
    static void Leave(T& component);

    // Renderers not merged into a static batch (a batched one leaves when it is merged).
    std::span<MeshRenderer* const> renderers() const { return renderers_; }
    std::span<Light* const> lights() const { return lights_; }
    std::span<Camera* const> cameras() const { return cameras_; }
    std::span<ParticleSystem* const> particles() const { return particles_; }
    std::span<LightPool* const> pools() const { return pools_; }
    std::span<ReflectionProbe* const> probes() const { return probes_; }

private:
    std::vector<MeshRenderer*>& ListOf(const MeshRenderer*) { return renderers_; }
    std::vector<Light*>& ListOf(const Light*) { return lights_; }
    std::vector<Camera*>& ListOf(const Camera*) { return cameras_; }
    std::vector<ParticleSystem*>& ListOf(const ParticleSystem*) { return particles_; }
    std::vector<LightPool*>& ListOf(const LightPool*) { return pools_; }
    std::vector<ReflectionProbe*>& ListOf(const ReflectionProbe*) { return probes_; }
    template <class T>
    void Remove(T& component);
    template <class T>
    static void Forget(std::vector<T*>& list);

    std::vector<MeshRenderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleSystem*> particles_;
    std::vector<LightPool*> pools_;
    std::vector<ReflectionProbe*> probes_;
};

}  // namespace ic
