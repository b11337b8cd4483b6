/*
 * Lays children out one after another along one axis, with vertical() choosing which. The code
 * indexes vectors by along and across (0 is x, 1 is y), so rows and columns share every formula.
 * ChildSize gives each child's size before free room is shared out; Arrange adds that share and
 * places the children, while PreferredSize only sums the sizes up.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace ic {

// HorizontalLayoutGroup is defined wholly in its header, so it is registered here beside the code
// it inherits.
IC_REGISTER_COMPONENT(HorizontalLayoutGroup);
IC_REGISTER_COMPONENT(VerticalLayoutGroup);

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& f) {
    LayoutGroup::Fields(f);
    f("spacing", spacing);
    f("childForceExpandWidth", childForceExpandWidth);
    f("childForceExpandHeight", childForceExpandHeight);
    f("childControlWidth", childControlWidth);
    f("childControlHeight", childControlHeight);
}

glm::vec2 HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, glm::vec2 inner) const {
    const int along = vertical() ? 1 : 0;
    const int across = 1 - along;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const glm::vec2 preferred = ui_layout::PreferredSize(child);
    const glm::vec2 current = child.rect().size();
    glm::vec2 size;
    size[along] = control[along] ? preferred[along] : current[along];
    // Force-expand changes the size across only when the group controls it. Along the row
    // ChildSize ignores it, because the share is known only once all sizes are summed.
    size[across] = control[across] ? (expand[across] ? inner[across] : preferred[across]) : current[across];
    return size;
}

void HorizontalOrVerticalLayoutGroup::Arrange(RectTransform& self) {
    const std::vector<RectTransform*> children = LaidOutChildren(self);
    // Needed before the sums below: size() - 1 is unsigned and would wrap round for no children.
    if (children.empty()) return;
    const int along = vertical() ? 1 : 0;
    const int across = 1 - along;
    const glm::vec2 inner = self.rect().size() - glm::vec2(padding.horizontal(), padding.vertical());
    const bool controlAlong = vertical() ? childControlHeight : childControlWidth;
    const bool expandAlong = vertical() ? childForceExpandHeight : childForceExpandWidth;

    std::vector<glm::vec2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, inner));
        total += sizes.back()[along];
    }
    const float free = inner[along] - total;
    // Two children 50 wide with spacing 20 in 300 leave 180 free, so each gets 90. Without
    // force-expand, or with no room left, the share is 0.
    const float share = expandAlong && free > 0.0f ? free / static_cast<float>(children.size()) : 0.0f;

    // Fractions of the free room before a child, measured from the top-left.
    const glm::vec2 anchor = AnchorFraction(childAlignment);
    const glm::vec2 fromTopLeft(anchor.x, 1.0f - anchor.y);
    const glm::vec2 start(padding.left, padding.top);
    // With a share the slots use up all the free room, so they begin at the padding. Otherwise the
    // row is aligned as one block; one that is too long starts at the padding and runs over the
    // far end.
    float at = start[along] + (share > 0.0f ? 0.0f : std::max(free, 0.0f) * fromTopLeft[along]);
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 size = sizes[i];
        // The slot is the stretch a child occupies in the row. In the example above it is 50 + 90
        // = 140, so the second child's slot starts at 140 + 20 = 160 after the padding.
        float slot = size[along] + share;
        if (controlAlong) {
            // A controlled child grows to fill its slot; one that is not keeps its size and is
            // aligned within the slot.
            size[along] += share;
            slot = size[along];
        }
        glm::vec2 offset;
        offset[along] = at + (slot - size[along]) * fromTopLeft[along];
        offset[across] = start[across] + (inner[across] - size[across]) * fromTopLeft[across];
        PlaceChild(*children[i], offset, size);
        at += slot + spacing;
    }
}

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize(const RectTransform& self) const {
    const std::vector<RectTransform*> children = LaidOutChildren(self);
    const int along = vertical() ? 1 : 0;
    const int across = 1 - along;
    const glm::vec2 inner = self.rect().size() - glm::vec2(padding.horizontal(), padding.vertical());
    glm::vec2 size(0.0f);
    for (const RectTransform* child : children) {
        const glm::vec2 s = ChildSize(*child, inner);
        size[along] += s[along];
        // Children lie side by side, so the largest one decides the size across.
        size[across] = std::max(size[across], s[across]);
    }
    if (!children.empty()) size[along] += spacing * static_cast<float>(children.size() - 1);
    return size + glm::vec2(padding.horizontal(), padding.vertical());
}

}  // namespace ic
