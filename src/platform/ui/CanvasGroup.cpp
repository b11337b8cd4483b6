/*
 * Combines the enabled groups on an object and its ancestors into one effect. EffectOn gathers the
 * parent chain and runs Apply on each object, carrying the same Effect down from the root.
 */
#include "platform/ui/CanvasGroup.h"

#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneObject.h"

namespace ic {

IC_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Fields(FieldVisitor& f) {
    f("alpha", alpha);
    f("interactable", interactable);
    f("blocksRaycasts", blocksRaycasts);
    f("ignoreParentGroups", ignoreParentGroups);
}

bool CanvasGroup::Apply(const SceneObject& object, Effect& effect) {
    bool reset = false;
    for (const auto& c : object.components()) {
        const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
        if (!group || !group->enabled()) continue;
        // Only the first ignoring group on an object resets; a second one would otherwise wipe out
        // the first one's contribution.
        if (group->ignoreParentGroups && !reset) {
            effect = Effect{};
            reset = true;
        }
        effect.alpha *= group->alpha;
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
    }
    return reset;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o; o = o->parentObject()) chain.push_back(o);
    Effect effect;
    // Goes root first, so a reset discards what lies above it and keeps what lies below. Alphas of
    // 0.5 and 0.5 give 0.25.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) Apply(**it, effect);
    return effect;
}

}  // namespace ic
