/*
 * Turns the radar's arrow image, finding its rectangle on first use.
 */
#include "world/MapArrow.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace ic {

IC_REGISTER_COMPONENT(MapArrow);

RectTransform* MapArrow::ArrowRect() {
    // Remembers the attempt, not just the result, so a missing rectangle is searched for and
    // logged once rather than on every rotate call.
    if (!lookedUp_) {
        lookedUp_ = true;
        rect_ = GetComponent<RectTransform>();
        if (!rect_) Log::Error("RectTransform not found. MapArrow script must by attached to an Image.");
    }
    return rect_;
}

void MapArrow::rotate(const glm::quat& rotation) {
    if (RectTransform* rect = ArrowRect()) rect->transform().SetRotation(rotation);
}

}  // namespace ic
