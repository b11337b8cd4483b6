/*
 * Sorts the enabled components of the live scenes into one list per kind, then orders the cameras
 * and picks the sun. The lists hold plain pointers to components that their objects own, so a
 * collected scene is good only while those objects live.
 */
#include "platform/render/RenderScene.h"

#include <algorithm>

#include "platform/core/SceneQueries.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LightPool.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderSettings.h"

namespace ic {

RenderScene RenderScene::Collect() {
    RenderScene scene;
    for (SceneObject* object : LiveSceneObjects(false)) {
        for (const auto& component : object->components()) {
            Component* c = component.get();
            if (!c->isActiveAndEnabled()) continue;
            if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
                const MeshFilter* filter = object->GetComponent<MeshFilter>();
                if (!filter || !filter->sharedMesh()) continue;
                // Its triangles are already in a static batch; listing it would draw them twice.
                if (renderer->isBatched()) continue;
                scene.renderers.push_back(renderer);
                // Also stays in `renderers`, so it is still drawn if no batch takes it.
                if (renderer->isStatic) scene.unbatchedStatic.push_back(renderer);
            } else if (auto* light = dynamic_cast<Light*>(c)) {
                scene.lights.push_back(light);
            } else if (auto* camera = dynamic_cast<Camera*>(c)) {
                scene.cameras.push_back(camera);
            } else if (auto* particles = dynamic_cast<ParticleSystem*>(c)) {
                scene.particles.push_back(particles);
            } else if (auto* pool = dynamic_cast<LightPool*>(c)) {
                scene.pools.push_back(pool);
            } else if (auto* probe = dynamic_cast<ReflectionProbe*>(c)) {
                scene.probes.push_back(probe);
            }
        }
    }
    // Stable, so cameras of equal depth keep the order they were found in.
    std::stable_sort(scene.cameras.begin(), scene.cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    // A sun set by the game wins even over brighter lights.
    if (RenderSettings::sun && RenderSettings::sun->isActiveAndEnabled()) {
        scene.sun = RenderSettings::sun.get();
    } else {
        for (const Light* light : scene.lights) {
            if (light->type != LightType::Directional) continue;
            // Strictly brighter, so the first found wins a tie; with no directional light the sun
            // stays null.
            if (!scene.sun || light->intensity > scene.sun->intensity) scene.sun = light;
        }
    }
    return scene;
}

}  // namespace ic
