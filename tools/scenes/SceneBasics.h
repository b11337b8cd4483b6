#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace ic {
class Button;
class Component;
class SceneObject;
}  // namespace ic

namespace ic::author {

// The objects every scene starts with.
SceneObject* AddMainCamera(const glm::vec3& position, const glm::vec3& eulerDegrees);
SceneObject* AddSun(const glm::vec3& eulerDegrees);
SceneObject* AddEventSystem();
SceneObject* AddGroup(const std::string& name, const std::string& tag = "Untagged");
// A click stored with the scene: the button runs target's method by name.
void BindClick(Button& button, Component& target, const std::string& method);

}  // namespace ic::author
