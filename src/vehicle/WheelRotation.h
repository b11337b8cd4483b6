#pragma once

#include "platform/core/Component.h"

namespace ic {

class Rigidbody;

// Spins a wheel mesh about its own X axis from the body's speed.
class WheelRotation : public Component {
    IC_COMPONENT(WheelRotation)
public:
    Ref<Rigidbody> vehicleRigidbody;
    float wheelRadius = 0.5f;

    void Fields(FieldVisitor& f) override;
    void Update() override;

    // Degrees turned in `dt` at `speed` (negative backwards); none for a wheel without a radius.
    static float TurnDegrees(float speed, float radius, float dt);
};

}  // namespace ic
