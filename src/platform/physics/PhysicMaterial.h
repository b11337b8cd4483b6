#pragma once

#include "platform/core/FieldVisitor.h"

namespace ic {

// How a collider's surface slides and bounces. Two touching surfaces use the
// geometric mean of their values, which always lies between the two.
struct PhysicMaterial {
    float friction = 0.6f;
    float bounciness = 0;

    void Fields(FieldVisitor& f) {
        f("friction", friction);
        f("bounciness", bounciness);
    }
    friend bool operator==(const PhysicMaterial&, const PhysicMaterial&) = default;
};

}  // namespace ic
