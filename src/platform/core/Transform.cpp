/*
 * Keeps each object's local pose as the truth and derives its world pose on demand. Local setters
 * mark the transform and its subtree dirty; world getters go through UpdateWorld, which refreshes
 * the ancestors first. World setters convert into the parent's space and then use the local
 * setters, so there is one path for changes. Sibling order changes by Unlink followed by Link,
 * which keep the parent pointer and the owning list (a parent's children or a scene's roots) in
 * step.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Maths.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace ic {
namespace {

// A root's siblings are its scene's other roots.
std::vector<Transform*>* RootsOf(const SceneObject& object) {
    Scene* scene = object.scene();
    // Null for an object in no scene, so callers check before they touch the list.
    return scene ? &scene->RootList() : nullptr;
}

}  // namespace

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // Kept at unit length, so that it adds no scale to the matrix built from it.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

// Writes both values before the single walk over the subtree.
void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::MarkDirty() {
    if (dirty_) return;  // a dirty transform's children are dirty already
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::UpdateWorld() const {
    // Clean here means clean all the way up: a parent is refreshed before its child, and any
    // change dirties everything below it.
    if (!dirty_) return;
    // Applied right to left: scale, rotation, then translation. With scale 2 and position (1, 0,
    // 0), the local point (1, 0, 0) lands at (3, 0, 0).
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    if (parent_) {
        parent_->UpdateWorld();
        localToWorld_ = parent_->localToWorld_ * local;
        // Rotation is composed on its own because the matrix also carries scale. Normalizing keeps
        // rounding errors from growing down a deep hierarchy.
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    // GLM matrices are stored by column; the fourth column is the translation.
    worldPosition_ = glm::vec3(localToWorld_[3]);
    dirty_ = false;
}

glm::vec3 Transform::position() const {
    UpdateWorld();
    return worldPosition_;
}

glm::quat Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

// Multiplies scales axis by axis up the chain and ignores rotation, so it is only approximate when
// a rotated child sits under an unevenly scaled parent. Nothing is cached: the cost grows with
// depth.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent * local, so local is inverse(parent) * world: under a parent turned
    // 90 degrees about Y, a world turn of 120 is stored as 30.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    if (parent_) {
        SetLocalPositionAndRotation(parent_->InverseTransformPoint(p), glm::inverse(parent_->rotation()) * q);
    } else {
        SetLocalPositionAndRotation(p, q);
    }
}

// Angles are worked out from the quaternion on each read, so a triple that was set can come back
// as another triple for the same rotation.
glm::vec3 Transform::eulerAngles() const { return maths::QuatToEuler(rotation()); }
glm::vec3 Transform::localEulerAngles() const { return maths::QuatToEuler(localRotation_); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(maths::EulerToQuat(degrees)); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(maths::EulerToQuat(degrees)); }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
void Transform::SetForward(const glm::vec3& direction) { SetRotation(maths::LookRotation(direction)); }

const glm::mat4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

// Inverted again on each call; keep the result when converting many points.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    // The 1 lets the translation column take part; the vector versions pass 0 to leave it out.
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 0));
}

void Transform::Translate(const glm::vec3& offset, Space relativeTo) {
    // In Self space the offset follows the object's axes but is still measured in world units,
    // since TransformDirection ignores scale.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    glm::quat turn = maths::EulerToQuat(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::vec3 unitAxis = maths::Normalized(axis);
    // Without a usable axis there is no turn to make, so the pose stays as it is.
    if (unitAxis == glm::vec3(0)) return;
    glm::quat turn = glm::angleAxis(glm::radians(degrees), unitAxis);
    // The offset from the point and the object's own rotation get the same turn: at (1, 0, 0), 90
    // degrees about Y around the origin leads to (0, 0, -1).
    SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 direction = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (maths::Normalized(direction) == glm::vec3(0)) return;
    SetRotation(maths::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.position(), worldUp); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Leaves the transform in no list and without a parent, its own children untouched. It does not
// mark anything dirty; the Link that follows does.
void Transform::Unlink() {
    std::vector<Transform*>* list = parent_ ? &parent_->children_ : RootsOf(sceneObject());
    if (list) list->erase(std::remove(list->begin(), list->end(), this), list->end());
    parent_ = nullptr;
}

// Expects Unlink to have run first, or the transform would stand in two lists. A negative index
// appends, and one past the end is cut to the end: 7 in a list of three becomes 3.
void Transform::Link(Transform* parent, int index) {
    parent_ = parent;
    std::vector<Transform*>* list = parent ? &parent->children_ : RootsOf(sceneObject());
    if (list) {
        size_t at = index < 0 ? list->size() : std::min(static_cast<size_t>(index), list->size());
        list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), this);
    }
    dirty_ = false;  // force the walk below: the whole subtree sits somewhere new
    MarkDirty();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A transform cannot become a child of its own descendant.
    if (parent && (parent == this || parent->IsChildOf(*this))) return;
    // The world pose must be read before the move; afterwards it would be computed from the new
    // parent.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();
    sceneObject().Reparent(parent);
    if (worldPositionStays) {
        if (parent) {
            // The fields are written directly, so the subtree is walked once at the end and not
            // once per value.
            localPosition_ = parent->InverseTransformPoint(worldPosition);
            localRotation_ = glm::normalize(glm::inverse(parent->rotation()) * worldRotation);
            glm::vec3 parentScale = parent->lossyScale();
            // Divides the parent's scale out again: world scale 6 under a parent of 2 gives 3. An
            // axis the parent flattens to 0 gets 0, which avoids dividing by zero.
            localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                                    parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                                    parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
        } else {
            localPosition_ = worldPosition;
            localRotation_ = worldRotation;
            localScale_ = worldScale;
        }
        // MarkDirty stops at a transform that is already dirty, so the flag is cleared to make it
        // run.
        dirty_ = false;
        MarkDirty();
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Goes down one level per path part and takes the first child of that name in sibling order,
// without backtracking to a later one of the same name.
Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* at = this;
    while (!nameOrPath.empty()) {
        size_t slash = nameOrPath.find('/');
        // Without a slash the position is npos, and substr then takes all that is left.
        std::string_view part = nameOrPath.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children_) {
            if (child->sceneObject().name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        nameOrPath = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    }
    // An empty path finds nothing rather than the transform itself. "arm/" still finds "arm",
    // because nothing remains after the slash.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

// The walk starts at the transform itself, so it counts as its own child.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list =
        parent_ ? &parent_->children_ : RootsOf(sceneObject());
    // An object in no list reports 0, the same as a first sibling.
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    // Saved because Unlink clears parent_.
    Transform* parent = parent_;
    Unlink();
    // The index counts positions after removal: moving A to 1 in A, B, C gives B, A, C. Negatives
    // become 0 here because Link would take them as "append".
    Link(parent, std::max(index, 0));
}

void Transform::SetAsLastSibling() {
    Transform* parent = parent_;
    Unlink();
    Link(parent, -1);
}

// Loops until the list is empty instead of iterating, since each SetParent takes a child out of
// it.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

}  // namespace ic
