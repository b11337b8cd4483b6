/*
 * Orders two components by building a list of integers for each and comparing the lists
 * lexicographically. The first differing entry decides, so the scene rank outweighs everything
 * below it.
 */
#include "platform/render/HierarchyOrder.h"

#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace ic {
namespace {

// Scene rank, then the sibling index of each object from the root down, then the component's index.
std::vector<int> PathOf(const Component& c) {
    std::vector<int> path;
    const auto& components = c.sceneObject().components();
    const auto at = std::find_if(components.begin(), components.end(), [&](const auto& p) { return p.get() == &c; });
    // Entries are gathered from the component up to the root and reversed at the end. The third
    // component of an active scene's root with sibling index 4 gives {0, 4, 2}.
    path.push_back(static_cast<int>(at - components.begin()));
    const SceneObject* object = &c.sceneObject();
    for (; object->parentObject(); object = object->parentObject()) path.push_back(object->transform().GetSiblingIndex());
    path.push_back(object->transform().GetSiblingIndex());
    path.push_back(object->scene() == &SceneManager::Get().GetActiveScene() ? 0 : 1);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

bool InHierarchyOrder(const Component& a, const Component& b) {
    // A component does not precede itself, as a strict ordering for sorting requires.
    if (&a == &b) return false;
    return PathOf(a) < PathOf(b);
}

}  // namespace ic
