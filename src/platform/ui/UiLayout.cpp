/*
 * Sizes and places rectangles from the top down. Run places a rectangle, fits it to its content,
 * lets its layout group arrange it and only then descends, so children work from a parent that is
 * already settled. PreferredSize gives the fitter its measure from the components on the same
 * object.
 */
#include "platform/ui/UiLayout.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ic::ui_layout {

namespace {

// The first enabled component that is a T or derives from it, or null. Disabled ones are passed
// over, so a later enabled one can still be found.
template <class T>
T* Enabled(const SceneObject& object) {
    for (const auto& c : object.components()) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && c->enabled()) return typed;
    }
    return nullptr;
}

}  // namespace

glm::vec2 PreferredSize(const RectTransform& rect) {
    const SceneObject& object = rect.sceneObject();
    glm::vec2 size = rect.rect().size();
    if (const LayoutGroup* group = Enabled<LayoutGroup>(object)) {
        size = group->PreferredSize(rect);
    } else if (const Text* text = Enabled<Text>(object)) {
        size = {text->preferredWidth(), text->preferredHeight()};
    }
    if (const LayoutElement* element = Enabled<LayoutElement>(object)) {
        // A negative value means not set, and each axis is replaced by itself: a text of 80 by 20
        // with an element of 120 and -1 gives 120 by 20.
        if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
    }
    return size;
}

void Run(RectTransform& root) {
    const SceneObject& object = root.sceneObject();
    // An inactive object ends the walk for its whole branch.
    if (!object.activeInHierarchy()) return;
    root.Place();
    if (const ContentSizeFitter* fitter = Enabled<ContentSizeFitter>(object)) {
        using Fit = ContentSizeFitter::FitMode;
        if (fitter->horizontalFit == Fit::PreferredSize || fitter->verticalFit == Fit::PreferredSize) {
            const glm::vec2 wanted = PreferredSize(root);
            if (fitter->horizontalFit == Fit::PreferredSize) {
                root.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, wanted.x);
            }
            if (fitter->verticalFit == Fit::PreferredSize) {
                root.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, wanted.y);
            }
        }
    }
    // Must follow the fitter, so that the group arranges within the final size.
    if (LayoutGroup* group = Enabled<LayoutGroup>(object)) group->Arrange(root);
    // A child without a RectTransform is not descended into, so rectangles below it are not laid
    // out from here.
    for (Transform* child : object.transform().children()) {
        if (auto* rt = child->GetComponent<RectTransform>()) Run(*rt);
    }
}

}  // namespace ic::ui_layout
