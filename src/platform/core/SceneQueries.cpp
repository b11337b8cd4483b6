/*
 * Searches snapshots of the live objects, active scene first, so the first match in hierarchy
 * order wins. Each call walks both scenes afresh.
 */
#include "platform/core/SceneQueries.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace ic {

std::vector<SceneObject*> LiveSceneObjects(bool includeInactive) {
    return Engine::Get().Scenes().LiveObjects(includeInactive);
}

SceneObject* FindWithTag(std::string_view tag) {
    for (SceneObject* o : LiveSceneObjects(false)) {
        if (o->tag() == tag) return o;
    }
    return nullptr;
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    for (SceneObject* o : LiveSceneObjects(false)) {
        if (o->tag() == tag) found.push_back(o);
    }
    return found;
}

SceneObject* FindObject(std::string_view nameOrPath) {
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (SceneObject* o : LiveSceneObjects(false)) {
            if (o->name() == nameOrPath) return o;
        }
        return nullptr;
    }
    // For "Canvas/Panel/Title" the root name is Canvas and Find gets "Panel/Title". Roots may
    // share a name, so a failed path goes on to the next one.
    std::string_view rootName = nameOrPath.substr(0, slash);
    for (SceneObject* o : LiveSceneObjects(false)) {
        if (o->parentObject() || o->name() != rootName) continue;
        Transform* t = o->transform().Find(nameOrPath.substr(slash + 1));
        // Only the root was known to be active; the found child needs its own check.
        if (t && t->sceneObject().activeInHierarchy()) return &t->sceneObject();
    }
    return nullptr;
}

}  // namespace ic
