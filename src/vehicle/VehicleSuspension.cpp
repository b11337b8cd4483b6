/*
 * Moves the wheel colliders and lamp objects to match camber, travel and offset settings for the
 * front and rear. Awake records each collider's rest pose, loads saved values if this vehicle has
 * any, and applies them. Every application starts from the recorded rest pose, so changing a value
 * and calling ApplySuspension again does not add up.
 */
#include "vehicle/VehicleSuspension.h"

#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "vehicle/VehicleMod.h"

namespace ic {

IC_REGISTER_COMPONENT(VehicleSuspension);

void VehicleSuspension::Fields(FieldVisitor& f) {
    f("LampFront", LampFront);
    f("LampRear", LampRear);
    f("CamberFront", CamberFront);
    f("CamberRear", CamberRear);
    f("TravelFront", TravelFront);
    f("TravelRear", TravelRear);
    f("OffsetFront", OffsetFront);
    f("OffsetRear", OffsetRear);
}

void VehicleSuspension::Awake() {
    vehicleController = GetComponent<VehicleController>();
    vehicleMod = GetComponent<VehicleMod>();
    // Needs the controller fetched above, and must precede the set-up, which moves the colliders
    // away from their rest pose.
    AutoDetectColliders();
    SetupCarFirst();
}

int VehicleSuspension::VehicleID() const { return vehicleMod ? vehicleMod->VehicleID : -1; }

// The three lists run in parallel: one index means the same wheel in each, and wheels without a
// collider enter none of them. Running this after an adjustment would record the adjusted pose as
// the rest pose.
void VehicleSuspension::AutoDetectColliders() {
    colliders.clear();
    basePos.clear();
    baseRot.clear();
    if (!vehicleController) return;
    for (const VehicleWheel& wheel : vehicleController->wheels) {
        if (!wheel.collider) continue;
        colliders.push_back(wheel.collider);
        basePos.push_back(wheel.collider->transform().localPosition());
        baseRot.push_back(wheel.collider->transform().localRotation());
    }
}

void VehicleSuspension::SetupCarFirst() {
    // Without this key the values set on the component are used; with it, any single value not
    // saved reads as 0.
    if (Prefs::HasKey("SetupWheel" + std::to_string(VehicleID()))) LoadPrefs();
    ApplySuspension();
}

void VehicleSuspension::LoadPrefs() {
    const std::string n = std::to_string(VehicleID());
    CamberFront = Prefs::GetFloat("CamberFront" + n, 0);
    CamberRear = Prefs::GetFloat("CamberRear" + n, 0);
    TravelFront = Prefs::GetFloat("TravelFront" + n, 0);
    TravelRear = Prefs::GetFloat("TravelRear" + n, 0);
    OffsetFront = Prefs::GetFloat("OffsetFront" + n, 0);
    OffsetRear = Prefs::GetFloat("OffsetRear" + n, 0);
}

void VehicleSuspension::ApplySuspension() {
    if (colliders.empty()) AutoDetectColliders();
    if (colliders.empty()) return;
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (!colliders[i]) continue;
        // The first two recorded colliders count as the front axle, so the controller must list
        // its front wheels first.
        const bool front = i < 2;
        const glm::vec3 base = basePos[i];
        // Mirrors offset and camber between the sides. With an offset of 0.05, x -0.80 becomes
        // -0.85 and 0.80 becomes 0.85, so both wheels move outwards.
        const float side = base.x < 0 ? -1.0f : 1.0f;
        const float offset = front ? OffsetFront : OffsetRear;
        const float travel = front ? TravelFront : TravelRear;
        const float camber = front ? CamberFront : CamberRear;
        colliders[i]->transform().SetLocalPositionAndRotation(
            {base.x + side * offset, base.y - travel, base.z},
            baseRot[i] * glm::angleAxis(glm::radians(side * camber), glm::vec3(0, 0, 1)));
    }
    Lower(LampFront, lampFrontBase_, TravelFront);
    Lower(LampRear, lampRearBase_, TravelRear);
}

void VehicleSuspension::Lower(const Ref<SceneObject>& lamp, std::optional<float>& baseHeight, float travel) {
    if (!lamp) return;
    Transform& placed = lamp->transform();
    // The height the template gave it, kept from the first application.
    if (!baseHeight) baseHeight = placed.localPosition().y;
    glm::vec3 position = placed.localPosition();
    // Measured from the kept height, not the current one: base 0.6 and travel 0.1 give 0.5 however
    // often it runs.
    position.y = *baseHeight - travel;
    placed.SetLocalPosition(position);
}

}  // namespace ic
