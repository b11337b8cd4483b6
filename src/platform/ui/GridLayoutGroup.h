#pragma once

#include "platform/core/FieldEnum.h"
#include "platform/ui/LayoutGroup.h"

namespace ic {

// Children in cells of one size, row by row from the top-left.
class GridLayoutGroup final : public LayoutGroup {
    IC_COMPONENT(GridLayoutGroup)
public:
    // Flexible fits as many columns as the width takes.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Fields(FieldVisitor& f) override;
    void Arrange(RectTransform& self) override;
    glm::vec2 PreferredSize(const RectTransform& self) const override;

private:
    int Columns(const RectTransform& self, int count) const;
    glm::vec2 BlockSize(int columns, int count) const;
};

template <>
struct FieldEnum<GridLayoutGroup::Constraint>
    : FieldEnumRange<GridLayoutGroup::Constraint::Flexible, GridLayoutGroup::Constraint::FixedRowCount> {};

}  // namespace ic
