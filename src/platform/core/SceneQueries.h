#pragma once

#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"

namespace ic {

// Objects of every running scene (the active one, then the one that survives
// loads) in hierarchy order.
std::vector<SceneObject*> LiveSceneObjects(bool includeInactive);

// The first active object with this tag, or none.
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
// An active object by name, or by a path of names from a root ("Canvas/Panel").
SceneObject* FindObject(std::string_view nameOrPath);

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (SceneObject* o : LiveSceneObjects(includeInactive)) {
        for (T* c : o->GetComponents<T>()) found.push_back(c);
    }
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (SceneObject* o : LiveSceneObjects(includeInactive)) {
        if (T* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace ic
