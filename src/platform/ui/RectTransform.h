#pragma once

#include <array>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/ui/UiRect.h"

namespace ic {

class Canvas;

// The rectangle of a UI object, laid out in its parent's rectangle by anchors,
// pivot, anchoredPosition and sizeDelta. It sits beside the object's Transform:
// the Transform's local x, y follow anchoredPosition (moving the Transform moves
// anchoredPosition with it), and the Transform's scale and z rotation scale and
// turn the rectangle. On a screen-space canvas world x, y are screen pixels.
class RectTransform final : public Component {
    IC_COMPONENT(RectTransform)
public:
    enum class Axis { Horizontal, Vertical };

    void Fields(FieldVisitor& f) override;
    void Awake() override;

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 anchoredPosition() const;
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);

    // The corners' distances from their anchors: lower-left and upper-right.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);
    // Keeps the anchors and changes sizeDelta so the rectangle gets this size.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // In the object's own space, where the pivot is the origin.
    UiRect rect() const;
    // The parent's rectangle in the parent's own space; empty without a parent rectangle.
    UiRect parentRect() const;
    RectTransform* parentRectTransform() const;
    // The canvas this rectangle belongs to (the nearest one above), or none.
    Canvas* canvas() const;

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // Screen-pixel bounding box of the world corners.
    UiRect ScreenRect() const;
    bool ContainsScreenPoint(glm::vec2 screen) const;
    // Where a screen pixel falls in this rectangle's plane, in its own space;
    // false when the rectangle is turned edge-on.
    bool ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const;
    glm::vec2 LocalPointToScreen(glm::vec2 local) const;

    // Brings the Transform in line with the layout. The UI does it every frame
    // top-down; the queries above do it for the chain they depend on.
    void Place() const;
    void PlaceChain() const;

private:
    friend class Canvas;
    glm::vec2 Reference(const UiRect& parent) const;
    bool DrivenByCanvas() const;
    void PlaceCanvasRoot() const;

    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    mutable glm::vec2 anchoredPosition_{0.0f, 0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};

    // Where Place last put the Transform: a different value there means the
    // Transform was moved directly, and anchoredPosition takes the move.
    mutable std::optional<glm::vec2> placed_;
    // The parent at that time: after a move to another parent the Transform's
    // local position stands, and anchoredPosition is read from it.
    mutable const Transform* placedParent_ = nullptr;
    Ref<Canvas> rootCanvas_;  // set by a canvas on this object
    mutable Transform* parentSeen_ = nullptr;
    mutable Ref<RectTransform> parentRect_;
};

}  // namespace ic
