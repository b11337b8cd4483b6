/*
 * Keeps each object's effective active state in step with its own flag, its parents and its scene,
 * and drives component callbacks from that. SetActive, Reparent, Create and the scene manager all
 * end in RefreshActive, which walks down the tree and hands components to ActivateComponent or
 * DeactivateComponent. Awake runs once per component, while OnEnable and OnDisable alternate,
 * guarded by enabledLive_. State flags change before the callback they belong to, so a callback
 * that re-enters this code sees the new state.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Guarded.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace ic {

SceneObject::SceneObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    transform_ = std::make_unique<Transform>();
    transform_->owner_ = this;
}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Get();
    Scene* scene = parent ? parent->sceneObject().scene() : &engine.Scenes().GetActiveScene();
    SceneObject* object = engine.NewObject(std::move(name), scene);
    object->transform_->Link(parent, -1);
    object->RefreshActive();
    return object;
}

SceneObject* SceneObject::parentObject() const {
    Transform* parent = transform_->parent();
    return parent ? &parent->sceneObject() : nullptr;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component, uint8_t callbackFlags) {
    Component& c = *component;
    c.owner_ = this;
    c.callbacks_ = callbackFlags;
    components_.push_back(std::move(component));
    // In a scene that is not live, or under an inactive parent, the component just waits;
    // RefreshActive wakes it later.
    if (activeInHierarchy_) ActivateComponent(c);
    return &c;
}

void SceneObject::ActivateComponent(Component& c) {
    if (!activeInHierarchy_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
    }
    // Awake may have turned things off again.
    if (!c.enabled_ || c.enabledLive_ || !activeInHierarchy_) return;
    c.enabledLive_ = true;
    Engine::Get().Enlist(c);
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void SceneObject::DeactivateComponent(Component& c) {
    if (!c.enabledLive_) return;
    c.enabledLive_ = false;
    Engine::Get().Unlist(c);
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

void SceneObject::RefreshActive() {
    SceneObject* parent = parentObject();
    // Only a root asks its scene; a child relies on its parent's stored state, so parents must be
    // refreshed first.
    const bool should =
        activeSelf_ && !dormant_ && (parent ? parent->activeInHierarchy_ : (scene_ && scene_->live()));
    if (should == activeInHierarchy_) return;
    activeInHierarchy_ = should;
    // By index: a callback may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (should) {
            ActivateComponent(c);
        } else {
            DeactivateComponent(c);
            Engine::Get().Routines().StopAll(c);
        }
    }
    // Copied, as callbacks below may change the child list.
    std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) child->sceneObject().RefreshActive();
}

void SceneObject::Reparent(Transform* parent) {
    transform_->Unlink();
    Scene* target = parent ? parent->sceneObject().scene() : scene_;
    // Children follow into the new parent's scene; without a parent the object stays in its
    // current scene as a root.
    if (target != scene_) {
        std::vector<SceneObject*> subtree;
        CollectSubtree(subtree, true);
        for (SceneObject* o : subtree) o->scene_ = target;
    }
    transform_->Link(parent, -1);
    RefreshActive();
}

bool SceneObject::activeForQueries() const {
    // In a scene that is not live activeInHierarchy_ stays false, so there the objects' own flags
    // up the parent chain decide.
    if (!scene_ || scene_->live()) return activeInHierarchy_;
    const SceneObject* parent = parentObject();
    return activeSelf_ && (!parent || parent->activeForQueries());
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& out, bool includeInactive) const {
    if (!includeInactive && !activeForQueries()) return;
    out.push_back(const_cast<SceneObject*>(this));
    for (Transform* child : transform_->children()) child->sceneObject().CollectSubtree(out, includeInactive);
}

}  // namespace ic
