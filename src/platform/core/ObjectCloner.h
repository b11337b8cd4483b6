#pragma once

namespace ic {

class Scene;
class SceneObject;
class Transform;

// Copies object trees for Instantiate.
class ObjectCloner {
public:
    // Copies the tree under `original` into `scene` (under parent), held dormant
    // so that no lifecycle call runs until every copy and reference is in place.
    static SceneObject* Clone(const SceneObject& original, Scene& scene, Transform* parent);
    // Brings a dormant copy to life: Awake and OnEnable in hierarchy order.
    static void Wake(SceneObject& root);
};

}  // namespace ic
