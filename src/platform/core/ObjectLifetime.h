#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace ic {

class Object;
class SceneObject;
class Transform;

// A copy of the object and its children in the active scene (or under parent),
// with references inside the copied tree pointing at the copies. Works on scene
// objects and on templates alike; the copies run Awake and OnEnable before this returns.
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
// The copy is placed at a world position and rotation.
SceneObject* Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);

// Removes a scene object (with its children) or a component at the end of the frame.
void Destroy(Object* object);
// Removes it now; for authoring tools, never from inside the frame's callbacks.
void DestroyImmediate(Object* object);
// Moves a root object to the scene that survives scene loads.
void DontDestroyOnLoad(SceneObject& object);

}  // namespace ic
