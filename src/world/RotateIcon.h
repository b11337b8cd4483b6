#pragma once

#include "platform/core/Component.h"

namespace ic {

// Spins its object at constant rates, degrees per second about each axis.
class RotateIcon : public Component {
    IC_COMPONENT(RotateIcon)
public:
    float rot_speed_x = 0.0f;
    float rot_speed_y = 0.0f;
    float rot_speed_z = 0.0f;
    // About the object's own axes; else about the world's.
    bool local = false;

    void Fields(FieldVisitor& f) override;
    void FixedUpdate() override;
};

}  // namespace ic
