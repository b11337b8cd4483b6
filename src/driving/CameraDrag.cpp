/*
 * Adds up the movement of the touches that moved this frame and whose press hit nothing in the
 * event system, so two dragging fingers count double.
 */
#include "driving/CameraDrag.h"

#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"

namespace ic {

glm::vec2 CameraDragThisFrame() {
    const EventSystem* events = EventSystem::current();
    glm::vec2 drag(0.0f);
    for (const Touch& touch : Input::touches()) {
        if (touch.phase != TouchPhase::Moved) continue;
        const PointerEventData* pointer = events ? events->pointer(touch.fingerId) : nullptr;
        if (pointer && pointer->pointerPressRaycast.isValid()) continue;
        drag += touch.deltaPosition;
    }
    return drag;
}

}  // namespace ic
