/*
 * Limits a camera distance to its range, raising a negative minimum to zero and a smaller maximum
 * to that minimum.
 */
#include "platform/vehicle/CameraMode.h"

#include <algorithm>

namespace ic {

float CameraRange::Clamped(float d) const {
    const float lo = std::max(minDistance, 0.0f);
    return std::clamp(d, lo, std::max(maxDistance, lo));
}

}  // namespace ic
