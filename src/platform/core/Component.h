#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace ic {

class Collider;
class FieldVisitor;
class SceneObject;
class Transform;

// What the frame loop calls on a component beyond its lifecycle.
enum CallbackFlag : uint8_t {
    kCallsUpdate = 1 << 0,
    kCallsLateUpdate = 1 << 1,
    kCallsFixedUpdate = 1 << 2,
};

// Behaviour attached to a scene object. The lifecycle calls are public so the
// engine can see at compile time which ones a type overrides; nothing else calls them.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // Serialised fields, listed once (see FieldVisitor).
    virtual void Fields(FieldVisitor& f);
    virtual const char* TypeName() const = 0;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    SceneObject& sceneObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabledLive_; }

    // Routines run until they finish, are stopped, or the object is deactivated
    // or destroyed. A routine starts at once and runs to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    template <class T>
    T* GetComponent() const;

private:
    friend class SceneObject;
    friend class Engine;
    friend class CallbackList;
    friend class ComponentRegistry;
    friend class ObjectCloner;
    friend class SceneReader;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledLive_ = false;  // OnEnable ran and OnDisable has not
    uint8_t callbacks_ = 0;
    int32_t slots_[4] = {-1, -1, -1, -1};
};

// Compile-time view of which per-frame calls T overrides, so the loop only
// visits components that have something to do.
template <class T>
constexpr uint8_t CallbackFlagsOf() {
    uint8_t flags = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) flags |= kCallsUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) flags |= kCallsLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) flags |= kCallsFixedUpdate;
    return flags;
}

}  // namespace ic

// In a component's class body: its serialised type name.
#define IC_COMPONENT(Type)                                        \
public:                                                           \
    static constexpr const char* kTypeName = #Type;               \
    const char* TypeName() const override { return kTypeName; }   \
                                                                  \
private:

#include "platform/core/SceneObject.h"

namespace ic {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace ic
