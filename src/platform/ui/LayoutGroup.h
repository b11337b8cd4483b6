#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/TextAnchor.h"

namespace ic {

class RectTransform;

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    void Fields(FieldVisitor& f);
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places the active children of its object's rectangle; the UI runs it every
// frame before events and drawing, parents first.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void Fields(FieldVisitor& f) override;

    virtual void Arrange(RectTransform& self) = 0;
    // The size the children need, padding included.
    virtual glm::vec2 PreferredSize(const RectTransform& self) const = 0;

protected:
    // Active children that take part (no LayoutElement asking to be left alone).
    static std::vector<RectTransform*> LaidOutChildren(const RectTransform& self);
    // Puts a child at an offset from the inside of the group's top-left corner
    // (y downwards) with a size, anchoring it to that corner.
    static void PlaceChild(RectTransform& child, glm::vec2 fromTopLeft, glm::vec2 size);
};

}  // namespace ic
