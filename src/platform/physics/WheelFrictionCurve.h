#pragma once

#include "platform/core/FieldVisitor.h"

namespace ic {

// Tyre grip against slip, as a share of the wheel's load: it rises from nothing
// to the extremum, eases down to the asymptote and stays there. Stiffness scales
// the whole curve (wet or icy ground is a lower stiffness).
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;

    // Grip at this slip; the sign of the slip is ignored.
    float Evaluate(float slip) const;
    // The most grip the curve gives anywhere.
    float Peak() const;

    void Fields(FieldVisitor& f) {
        f("extremumSlip", extremumSlip);
        f("extremumValue", extremumValue);
        f("asymptoteSlip", asymptoteSlip);
        f("asymptoteValue", asymptoteValue);
        f("stiffness", stiffness);
    }
    friend bool operator==(const WheelFrictionCurve&, const WheelFrictionCurve&) = default;
};

}  // namespace ic
