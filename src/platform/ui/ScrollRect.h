#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiRect.h"

namespace ic {

class RectTransform;

// A content rectangle that the player drags (or wheels) about inside a
// viewport, gliding on after a flick and, when elastic, springing back inside
// the viewport after being pulled past an edge.
class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
    IC_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // the object's own rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 20.0f;  // canvas units per wheel step
    UiEvent<glm::vec2> onValueChanged;

    void Fields(FieldVisitor& f) override;
    void LateUpdate() override;

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

    // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetAxisNormalized(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetAxisNormalized(1, v); }

    glm::vec2 velocity() const { return velocity_; }

private:
    RectTransform* View() const;
    // Both in the viewport's space; content no smaller than the view.
    UiRect ViewBounds() const;
    UiRect ContentBounds() const;
    // How far the content must move, after moving it by delta, to sit inside the view.
    glm::vec2 Offset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    void SetAxisNormalized(int axis, float value);

    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 velocity_{0.0f};
    glm::vec2 lastPosition_{0.0f};
};

template <>
struct FieldEnum<ScrollRect::MovementType>
    : FieldEnumRange<ScrollRect::MovementType::Unrestricted, ScrollRect::MovementType::Clamped> {};

}  // namespace ic
