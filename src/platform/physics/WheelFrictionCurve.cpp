/*
 * Evaluates a two-part grip curve, a parabola up to the extremum and a smooth blend down to the
 * asymptote.
 */
#include "platform/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace ic {

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::abs(slip);
    const float scale = std::max(stiffness, 0.0f);
    // Written this way so that a NaN slip also gives zero.
    if (!(s > 0)) return 0;
    if (extremumSlip > 0 && s < extremumSlip) {
        // Steepest at no slip, level at the extremum.
        const float t = s / extremumSlip;
        return scale * extremumValue * t * (2 - t);
    }
    // Without the second test, equal slips would divide by zero below.
    if (s >= asymptoteSlip || asymptoteSlip <= extremumSlip) return scale * asymptoteValue;
    const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    // Flat at both ends, so the curve has no kink there.
    const float eased = t * t * (3 - 2 * t);
    return scale * (extremumValue + (asymptoteValue - extremumValue) * eased);
}

float WheelFrictionCurve::Peak() const { return std::max(stiffness, 0.0f) * std::max(extremumValue, asymptoteValue); }

}  // namespace ic
