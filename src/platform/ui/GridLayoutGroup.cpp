/*
 * Lays children out in equal cells. Columns settles the column count, BlockSize turns it into the
 * size of the whole block, and Arrange aligns that block inside the padding and places each child.
 * PreferredSize uses the same two helpers, so measuring and placing agree.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/RectTransform.h"

namespace ic {

IC_REGISTER_COMPONENT(GridLayoutGroup);

void GridLayoutGroup::Fields(FieldVisitor& f) {
    LayoutGroup::Fields(f);
    f("cellSize", cellSize);
    f("spacing", spacing);
    f("constraint", constraint);
    f("constraintCount", constraintCount);
}

int GridLayoutGroup::Columns(const RectTransform& self, int count) const {
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount:
            columns = fixed;
            break;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
            columns = (count + fixed - 1) / fixed;
            break;
        case Constraint::Flexible: {
            const float width = self.rect().width - padding.horizontal();
            // n columns have only n - 1 gaps, so one spacing is added to the width first: 320 wide
            // with cells of 100 and spacing 10 gives 330 / 110 = 3.
            columns = static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x)));
            break;
        }
    }
    // At least one column, as callers divide by the result, and no more than there are children,
    // so that alignment does not count empty columns.
    return std::clamp(columns, 1, std::max(count, 1));
}

glm::vec2 GridLayoutGroup::BlockSize(int columns, int count) const {
    // The last row may be part full: 7 children in 3 columns make 3 rows.
    const int rows = count > 0 ? (count + columns - 1) / columns : 0;
    const auto c = static_cast<float>(columns);
    const auto r = static_cast<float>(rows);
    return {c * cellSize.x + std::max(c - 1.0f, 0.0f) * spacing.x,
            r * cellSize.y + std::max(r - 1.0f, 0.0f) * spacing.y};
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    const std::vector<RectTransform*> children = LaidOutChildren(self);
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int columns = Columns(self, count);
    const glm::vec2 inner = self.rect().size() - glm::vec2(padding.horizontal(), padding.vertical());
    const glm::vec2 anchor = AnchorFraction(childAlignment);
    const glm::vec2 free = inner - BlockSize(columns, count);
    // The anchor fraction has y upwards and offsets here run downwards, so y is flipped. With 80
    // units free across, a centred block starts 40 after the left padding; a block too large has
    // negative free room and sticks out by the same fractions.
    const glm::vec2 start = glm::vec2(padding.left, padding.top) + free * glm::vec2(anchor.x, 1.0f - anchor.y);
    for (int i = 0; i < count; ++i) {
        // Child 4 of a grid with 3 columns lands in column 1, row 1, both counted from 0.
        const glm::vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
        PlaceChild(*children[static_cast<size_t>(i)], start + cell * (cellSize + spacing), cellSize);
    }
}

glm::vec2 GridLayoutGroup::PreferredSize(const RectTransform& self) const {
    const int count = static_cast<int>(LaidOutChildren(self).size());
    // With the Flexible constraint the height depends on the rectangle's present width, through
    // Columns.
    return BlockSize(Columns(self, count), count) + glm::vec2(padding.horizontal(), padding.vertical());
}

}  // namespace ic
