#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace ic {
class Button;
class Component;
class SceneObject;
class Transform;
}  // namespace ic

namespace ic::author {

// The objects every scene starts with.
SceneObject* AddMainCamera(const glm::vec3& position, const glm::vec3& eulerDegrees);
// The sun, and the scene's sky, ambient light and fog lit by it.
SceneObject* AddSun(const glm::vec3& eulerDegrees, bool fog);
// A mesh with a material under a parent: content's building block.
SceneObject* AddVisual(Transform& parent, const std::string& name, const std::string& mesh,
                       const std::string& material, const glm::vec3& localPosition,
                       const glm::vec3& localScale = glm::vec3(1.0f));
SceneObject* AddEventSystem();
SceneObject* AddGroup(const std::string& name, const std::string& tag = "Untagged");
// A click stored with the scene: the button runs target's method by name.
void BindClick(Button& button, Component& target, const std::string& method);
// A value change stored with the scene: the widget's new value goes to target's method.
template <class Event>
void BindValue(Event& event, Component& target, const std::string& method);

}  // namespace ic::author

#include "platform/ui/PersistentCall.h"

template <class Event>
void ic::author::BindValue(Event& event, Component& target, const std::string& method) {
    PersistentCall call;
    call.target = &target;
    call.method = method;
    call.mode = PersistentCall::Mode::EventValue;
    event.persistentCalls.push_back(call);
}
