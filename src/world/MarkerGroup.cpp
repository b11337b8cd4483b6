/*
 * Finds the object's RectTransform on first request and keeps it; a failed lookup is retried.
 */
#include "world/MarkerGroup.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace ic {

IC_REGISTER_COMPONENT(MarkerGroup);

RectTransform* MarkerGroup::MarkerGroupRect() {
    if (!rect_) rect_ = GetComponent<RectTransform>();
    return rect_;
}

}  // namespace ic
