/*
 * Measures the radar disc from its rectangle, looking the rectangle up on first use.
 */
#include "world/InnerMap.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace ic {

IC_REGISTER_COMPONENT(InnerMap);

RectTransform* InnerMap::InnerMapRect() {
    if (!rect_) rect_ = GetComponent<RectTransform>();
    return rect_;
}

float InnerMap::getMapRadius() {
    const RectTransform* rect = InnerMapRect();
    if (!rect) return 0.0f;
    const glm::vec3 corner = rect->GetLocalCorners()[0];
    // A centred 200 by 160 rectangle has a corner at (-100, -80), giving 80.
    return std::min(std::abs(corner.x), std::abs(corner.y));
}

}  // namespace ic
