/*
 * Turns the render registry's lists into what one frame draws. Refill empties the scene, copies
 * the lists while dropping renderers without a mesh and cameras not due this frame, sorts the
 * cameras and then picks the sun from the copied lights. The scene holds plain pointers it doesn't
 * own, so it has to be refilled before each use rather than kept.
 */
#include "platform/render/RenderScene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/HierarchyOrder.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"

namespace ic {

RenderScene RenderScene::Collect() {
    RenderScene scene;
    scene.Refill(FindSystem<RenderRegistry>());
    return scene;
}

void RenderScene::Refill(const RenderRegistry* registry) {
    renderers.clear();
    unbatchedStatic.clear();
    lights.clear();
    cameras.clear();
    particles.clear();
    pools.clear();
    probes.clear();
    sun = nullptr;
    // Without a registry the lists simply stay empty.
    if (registry) {
        // A mesh can be set or dropped after the renderer joined.
        for (MeshRenderer* renderer : registry->renderers()) {
            const MeshFilter* filter = renderer->meshFilter();
            if (!filter || !filter->sharedMesh()) continue;
            renderers.push_back(renderer);
            // Static renderers go in both lists; the caller takes out of the first those it then
            // merges.
            if (renderer->isStatic) unbatchedStatic.push_back(renderer);
        }
        lights.assign(registry->lights().begin(), registry->lights().end());
        for (Camera* camera : registry->cameras()) {
            // With drawEvery at 3 a camera is drawn on frames 0, 3, 6 and so on. Testing for 1 or
            // less first also keeps a zero out of the modulo.
            if (camera->drawEvery <= 1 || Time::frameCount() % camera->drawEvery == 0) cameras.push_back(camera);
        }
        particles.assign(registry->particles().begin(), registry->particles().end());
        pools.assign(registry->pools().begin(), registry->pools().end());
        probes.assign(registry->probes().begin(), registry->probes().end());
    }
    if (cameras.size() > 1) {
        std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
            if (a->depth != b->depth) return a->depth < b->depth;
            return InHierarchyOrder(*a, *b);
        });
    }
    // Runs even without a registry, since an enabled RenderSettings::sun needs no light list.
    sun = PickSun(lights);
}

Light* RenderScene::PickSun(std::span<Light* const> lights) {
    if (RenderSettings::sun && RenderSettings::sun->isActiveAndEnabled()) return RenderSettings::sun.get();
    Light* brightest = nullptr;
    for (Light* light : lights) {
        if (light->type != LightType::Directional) continue;
        // Ties go by hierarchy order because the registry's own order shifts whenever a light
        // leaves. The result stays null when no light is directional.
        if (!brightest || light->intensity > brightest->intensity ||
            (light->intensity == brightest->intensity && InHierarchyOrder(*light, *brightest))) {
            brightest = light;
        }
    }
    return brightest;
}

}  // namespace ic
