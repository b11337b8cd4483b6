#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/FieldEnum.h"
#include "platform/core/Layers.h"

namespace ic {

class SceneObject;
class Transform;

// The figures a drivable car is built from. Lengths in metres, the body box
// measured width (x), height (y), length (z).
struct VehicleRecipe {
    enum class Drive { Front, Rear, All };

    std::string name = "Vehicle";
    glm::vec3 bodySize{1.8f, 1.3f, 4.4f};
    float groundClearance = 0.3f;  // from the ground to the bottom of the body box
    float mass = 1400;
    float centerOfMassHeight = 0.5f;  // above the ground
    float wheelbase = 2.6f;
    float track = 1.55f;
    float wheelRadius = 0.33f;
    float wheelMass = 20;
    float suspensionDistance = 0.2f;
    float suspensionFrequency = 1.6f;  // hertz, bouncing on its springs
    float suspensionDamping = 0.45f;   // share of critical damping
    Drive drive = Drive::Rear;

    float idleRpm = 800;
    float peakTorque = 250;  // newton-metres
    float peakTorqueRpm = 4000;
    float redLineRpm = 6500;
    float clutchRpm = 2500;  // held at launch while the clutch slips; below the red line
    std::vector<float> gearRatios{3.5f, 2.1f, 1.4f, 1.0f, 0.8f};
    float reverseRatio = 3.3f;
    float finalDrive = 3.9f;
    float shiftTime = 0.25f;

    // Brake torque over all wheels as a share of the weight at the tyres' rims:
    // above about 1 the tyres, not the brakes, decide the stop.
    float brakeStrength = 1.3f;
    float maxSteerAngle = 35;
    int layer = Layers::Player;
};

template <>
struct FieldEnum<VehicleRecipe::Drive> : FieldEnumRange<VehicleRecipe::Drive::Front, VehicleRecipe::Drive::All> {};

// A car on the ground at the root's origin, facing +Z: a Rigidbody, a body box
// collider and a VehicleController on the root; below it "WheelFL_Collider",
// "WheelFR_Collider", "WheelRL_Collider", "WheelRR_Collider" (on the layer
// "WheelCollider") and the empty wheel models "WheelFL" ... "WheelRR" for the
// meshes to hang on. Place it by its root transform.
SceneObject* BuildVehicle(const VehicleRecipe& recipe, Transform* parent = nullptr);

}  // namespace ic
