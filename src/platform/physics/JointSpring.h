#pragma once

#include "platform/core/FieldVisitor.h"

namespace ic {

// A wheel's suspension spring. targetPosition is where the wheel rests along its
// travel: 0 fully compressed, 1 fully extended.
struct JointSpring {
    float spring = 35000;  // newtons per metre
    float damper = 4500;   // newtons per metre per second
    float targetPosition = 0.5f;

    void Fields(FieldVisitor& f) {
        f("spring", spring);
        f("damper", damper);
        f("targetPosition", targetPosition);
    }
};

}  // namespace ic
