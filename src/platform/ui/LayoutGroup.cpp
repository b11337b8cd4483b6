/*
 * Holds what the layout groups share: choosing the children that take part, in hierarchy order,
 * and placing one by its top-left corner.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace ic {

void RectOffset::Fields(FieldVisitor& f) {
    f("left", left);
    f("right", right);
    f("top", top);
    f("bottom", bottom);
}

void LayoutGroup::Fields(FieldVisitor& f) {
    f("padding", padding);
    f("childAlignment", childAlignment);
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren(const RectTransform& self) {
    std::vector<RectTransform*> children;
    for (Transform* child : self.transform().children()) {
        if (!child->sceneObject().activeInHierarchy()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        const auto* element = child->GetComponent<LayoutElement>();
        // A disabled LayoutElement does not count, so its child is laid out as usual.
        if (element && element->enabled() && element->ignoreLayout) continue;
        children.push_back(rt);
    }
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, glm::vec2 fromTopLeft, glm::vec2 size) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    const glm::vec2 pivot = child.pivot();
    // The position is that of the pivot, with y upwards. An offset of (10, 20) with size (100, 40)
    // and a centred pivot gives (60, -40).
    child.SetAnchoredPosition({fromTopLeft.x + pivot.x * size.x, -(fromTopLeft.y + (1.0f - pivot.y) * size.y)});
}

}  // namespace ic
