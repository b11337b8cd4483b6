#pragma once

#include "platform/core/Component.h"

namespace ic {

// Fades a whole UI subtree and decides whether it takes touches. Groups nest:
// alphas multiply and the flags must all allow, up to a group that ignores its
// parents. A subtree that does not block raycasts is invisible to touches; one
// that is not interactable still blocks them, but its buttons do not react.
class CanvasGroup final : public Component {
    IC_COMPONENT(CanvasGroup)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Fields(FieldVisitor& f) override;

    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the enabled groups on the object and above it add up to.
    static Effect EffectOn(const SceneObject& object);
    // Adds this object's own groups to what its parent passes down; true when
    // one of them ignores its parents (the walk starts afresh there).
    static bool Apply(const SceneObject& object, Effect& effect);
};

}  // namespace ic
