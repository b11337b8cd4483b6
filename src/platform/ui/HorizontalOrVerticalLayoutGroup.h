#pragma once

#include "platform/ui/LayoutGroup.h"

namespace ic {

// Children in a row or a column with spacing between them. Sizes are the
// children's own unless the group controls them (then their preferred sizes);
// force-expand shares the free room out along the row and fills across it.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

    void Fields(FieldVisitor& f) override;
    void Arrange(RectTransform& self) override;
    glm::vec2 PreferredSize(const RectTransform& self) const override;

protected:
    virtual bool vertical() const = 0;

private:
    glm::vec2 ChildSize(const RectTransform& child, glm::vec2 inner) const;
};

}  // namespace ic
