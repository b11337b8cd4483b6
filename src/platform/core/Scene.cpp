/*
 * Turns a scene's list of root transforms into lists of objects: just the roots in order, or each
 * root's whole subtree, parents ahead of their children.
 */
#include "platform/core/Scene.h"

#include "platform/core/SceneObject.h"

namespace ic {

std::vector<SceneObject*> Scene::GetRootObjects() const {
    std::vector<SceneObject*> roots;
    roots.reserve(roots_.size());
    for (Transform* t : roots_) roots.push_back(&t->sceneObject());
    return roots;
}

std::vector<SceneObject*> Scene::AllObjects(bool includeInactive) const {
    std::vector<SceneObject*> out;
    for (Transform* t : roots_) t->sceneObject().CollectSubtree(out, includeInactive);
    return out;
}

}  // namespace ic
