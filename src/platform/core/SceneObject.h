#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace ic {

class Component;
class Scene;
class Transform;

// A named node of the scene graph: active flag, tag, layer, transform and components.
class SceneObject final : public Object {
public:
    // A new object in the active scene (or under parent), running its components'
    // Awake and OnEnable as they are added.
    static SceneObject* Create(std::string name = "SceneObject", Transform* parent = nullptr);

    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // What queries count as active: in a running scene, activeInHierarchy; in a scene
    // being staged or authored, where nothing runs yet, the object's and its parents' flags.
    bool activeForQueries() const;
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    SceneObject* parentObject() const;
    Scene* scene() const { return scene_; }
    // Destroy was called; the object goes at the end of the frame.
    bool destroying() const { return destroying_; }

    template <class T>
    T* AddComponent();
    // Adds a component made elsewhere (the registry, the cloner); runs its lifecycle.
    Component* AddComponent(std::unique_ptr<Component> component, uint8_t callbackFlags);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class ObjectCloner;
    friend class Component;
    friend class SceneReader;

    SceneObject(std::string name, Scene* scene);
    void Reparent(Transform* parent);
    void RefreshActive();
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    // Built but not yet alive: loading and cloning hold the lifecycle back until
    // every object and reference is in place.
    bool dormant_ = false;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    size_t poolIndex_ = 0;
};

}  // namespace ic

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace ic {

template <class T>
T* SceneObject::AddComponent() {
    return static_cast<T*>(AddComponent(std::make_unique<T>(), CallbackFlagsOf<T>()));
}

template <class T>
T* SceneObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return transform_.get();
    } else {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<SceneObject*> objects;
    CollectSubtree(objects, includeInactive);
    for (SceneObject* o : objects) {
        if (T* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<SceneObject*> objects;
    CollectSubtree(objects, includeInactive);
    std::vector<T*> found;
    for (SceneObject* o : objects) {
        for (T* c : o->GetComponents<T>()) found.push_back(c);
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parentObject()) {
        if (T* c = o->GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace ic
