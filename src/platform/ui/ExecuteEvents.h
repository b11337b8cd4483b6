#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Guarded.h"
#include "platform/core/SceneObject.h"

namespace ic::execute_events {

// Whether the object has an active, enabled component implementing Handler.
template <class Handler>
bool Handles(const SceneObject& object) {
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    }
    return false;
}

// Calls `call(handler)` on every such component of the object; an exception is
// logged against that component. False when none handled it.
template <class Handler, class Call>
bool Execute(SceneObject* object, const char* event, Call&& call) {
    if (!object) return false;
    // Collected first: a handler may add or remove components.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Guarded(*c, event, [&] { call(*dynamic_cast<Handler*>(c)); });
    }
    return !handlers.empty();
}

// The object itself or its nearest ancestor that handles Handler.
template <class Handler>
SceneObject* GetEventHandler(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->parentObject()) {
        if (Handles<Handler>(*o)) return o;
    }
    return nullptr;
}

// Bubbles the event up to the nearest handler; that object, or none.
template <class Handler, class Call>
SceneObject* ExecuteHierarchy(SceneObject* object, const char* event, Call&& call) {
    SceneObject* target = GetEventHandler<Handler>(object);
    if (target) Execute<Handler>(target, event, call);
    return target;
}

}  // namespace ic::execute_events
