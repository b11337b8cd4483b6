#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace ic {
class SceneObject;
}

namespace ic::author {

// The objects every scene starts with.
SceneObject* AddMainCamera(const glm::vec3& position, const glm::vec3& eulerDegrees);
SceneObject* AddSun(const glm::vec3& eulerDegrees);
SceneObject* AddCanvas();
SceneObject* AddGroup(const std::string& name, const std::string& tag = "Untagged");

}  // namespace ic::author
