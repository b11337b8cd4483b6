/*
 * Turns its object a little on each fixed step, so the speed of the spin does not depend on the
 * frame rate.
 */
#include "world/RotateIcon.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace ic {

IC_REGISTER_COMPONENT(RotateIcon);

void RotateIcon::Fields(FieldVisitor& f) {
    f("rot_speed_x", rot_speed_x);
    f("rot_speed_y", rot_speed_y);
    f("rot_speed_z", rot_speed_z);
    f("local", local);
}

void RotateIcon::FixedUpdate() {
    // At 90 degrees per second, a step of 0.02 s turns 1.8 degrees.
    transform().Rotate(glm::vec3(rot_speed_x, rot_speed_y, rot_speed_z) * Time::fixedDeltaTime(),
                       local ? Space::Self : Space::World);
}

}  // namespace ic
