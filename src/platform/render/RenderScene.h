#pragma once

#include <span>
#include <vector>

namespace ic {

class Camera;
class Light;
class LightPool;
class MeshRenderer;
class ParticleSystem;
class ReflectionProbe;
class RenderRegistry;

// Everything the renderer draws this frame: the components the render
// registry lists as enabled on active objects.
struct RenderScene {
    std::vector<MeshRenderer*> renderers;  // with a mesh, not merged into a static batch
    std::vector<MeshRenderer*> unbatchedStatic;
    std::vector<Light*> lights;
    std::vector<Camera*> cameras;          // in drawing order: depth, then hierarchy order
    std::vector<ParticleSystem*> particles;
    std::vector<LightPool*> pools;
    std::vector<ReflectionProbe*> probes;
    const Light* sun = nullptr;

    // From the running engine's registry.
    static RenderScene Collect();
    // Refills this scene from the registry, keeping the lists' storage.
    void Refill(const RenderRegistry* registry);

    // RenderSettings::sun when it is enabled, else the brightest enabled
    // directional light (the first in hierarchy order among equals).
    static Light* PickSun(std::span<Light* const> lights);
};

}  // namespace ic
