/*
 * Passes the eight listener lists to the field visitor, each under its member's name; a list added
 * to the class needs a line here to be visited.
 */
#include "platform/ui/EventTrigger.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

IC_REGISTER_COMPONENT(EventTrigger);

void EventTrigger::Fields(FieldVisitor& f) {
    f("onPointerDown", onPointerDown);
    f("onPointerUp", onPointerUp);
    f("onPointerClick", onPointerClick);
    f("onPointerEnter", onPointerEnter);
    f("onPointerExit", onPointerExit);
    f("onBeginDrag", onBeginDrag);
    f("onDrag", onDrag);
    f("onEndDrag", onEndDrag);
}

}  // namespace ic
