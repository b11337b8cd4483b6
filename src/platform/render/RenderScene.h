#pragma once

#include <vector>

namespace ic {

class Camera;
class Light;
class LightPool;
class MeshRenderer;
class ParticleSystem;
class ReflectionProbe;

// Everything the renderer draws this frame, gathered from the live scenes:
// components that are enabled on active objects.
struct RenderScene {
    std::vector<MeshRenderer*> renderers;  // with a mesh, not merged into a static batch
    std::vector<MeshRenderer*> unbatchedStatic;
    std::vector<Light*> lights;
    std::vector<Camera*> cameras;          // in drawing order: depth, then scene order
    std::vector<ParticleSystem*> particles;
    std::vector<LightPool*> pools;
    std::vector<ReflectionProbe*> probes;
    const Light* sun = nullptr;

    // From the running engine's scenes.
    static RenderScene Collect();
};

}  // namespace ic
