#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ic {

class Graphic;

enum class PointerButton { Left, Right, Middle };

// What a pointer hit: the topmost graphic that takes touches under it.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;
    glm::vec2 screenPosition{0.0f};
    int depth = 0;  // draw order: higher is nearer the player

    bool isValid() const { return static_cast<bool>(gameObject); }
};

// One pointer (a finger, or the mouse) as the event system tracks it; handed
// to every handler it reaches.
class PointerEventData {
public:
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // since the last frame
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    PointerButton button = PointerButton::Left;

    Ref<SceneObject> pointerEnter;     // the object under the pointer
    Ref<SceneObject> pointerPress;     // the object that took the press (a down or click handler)
    Ref<SceneObject> rawPointerPress;  // the object that was hit on the press
    Ref<SceneObject> pointerDrag;      // the object that takes the drag
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects the pointer is inside: the hit object and its ancestors.
    std::vector<Ref<SceneObject>> hovered;

    bool dragging = false;
    bool eligibleForClick = false;
    // A handler of the press may turn this off to drag from the first pixel.
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;

    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
    // A handler took the event; the others may check and leave it.
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }

private:
    friend class EventSystem;
    bool used_ = false;
    bool released_ = false;
};

}  // namespace ic
