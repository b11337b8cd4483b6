/*
 * Entry points for copying and removing objects. Instantiate picks a scene, clones into it while
 * the copy is dormant, then wakes it. Removal is either queued on the engine or done at once, and
 * both ways refuse a Transform.
 */
#include "platform/core/ObjectLifetime.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"

namespace ic {

SceneObject* Instantiate(const SceneObject& original, Transform* parent) {
    Engine& engine = Engine::Get();
    // A parent decides the scene, even when another scene is active.
    Scene& scene = parent ? *parent->sceneObject().scene() : engine.Scenes().GetActiveScene();
    SceneObject* root = ObjectCloner::Clone(original, scene, parent);
    ObjectCloner::Wake(*root);
    return root;
}

SceneObject* Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    Engine& engine = Engine::Get();
    Scene& scene = parent ? *parent->sceneObject().scene() : engine.Scenes().GetActiveScene();
    SceneObject* root = ObjectCloner::Clone(original, scene, parent);
    // Must stay between Clone and Wake, so that Awake and OnEnable already see the final
    // placement.
    root->transform().SetPositionAndRotation(position, rotation);
    ObjectCloner::Wake(*root);
    return root;
}

void Destroy(Object* object) {
    if (!object) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("A Transform cannot be destroyed; destroy its scene object instead");
        return;
    }
    Engine::Get().QueueDestroy(*object);
}

void DestroyImmediate(Object* object) {
    if (!object) return;
    Engine& engine = Engine::Get();
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        engine.DestroyNow(*o);
    } else if (dynamic_cast<Transform*>(object)) {
        // Tested ahead of Component, so a Transform cannot reach DestroyComponentNow. An object
        // that matches none of the three types is left alone.
        Log::Error("A Transform cannot be destroyed; destroy its scene object instead");
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        engine.DestroyComponentNow(*c);
    }
}

void DontDestroyOnLoad(SceneObject& object) { Engine::Get().Scenes().DontDestroyOnLoad(object); }

}  // namespace ic
