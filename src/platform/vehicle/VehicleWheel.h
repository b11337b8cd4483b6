#pragma once

#include "platform/core/FieldVisitor.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/WheelCollider.h"

namespace ic {

// One wheel of a vehicle: its collider, the model that shows it, and its jobs.
// Wheels ahead of the centre of mass get the front share of the brakes.
struct VehicleWheel {
    Ref<WheelCollider> collider;
    Ref<Transform> model;
    bool steer = false;
    bool drive = false;
    bool handbrake = false;

    void Fields(FieldVisitor& f) {
        f("collider", collider);
        f("model", model);
        f("steer", steer);
        f("drive", drive);
        f("handbrake", handbrake);
    }
};

}  // namespace ic
