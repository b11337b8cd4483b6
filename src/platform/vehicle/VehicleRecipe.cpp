/*
 * Builds a drivable car from a recipe: a root with the body's physics and a VehicleController,
 * then a collider object and a bare model object for each corner. The recipe's handling figures
 * become physical ones here: bounce frequency and damping share turn into spring and damper rates,
 * and brake strength into a torque. Each pair of wheel objects is tied together by a VehicleWheel
 * entry on the controller, which also receives the engine and gearbox figures.
 */
#include "platform/vehicle/VehicleRecipe.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/TorqueCurve.h"
#include "platform/vehicle/VehicleController.h"

namespace ic {
namespace {

struct Corner {
    const char* name;
    // Side as a sign, -1 left and 1 right, multiplied by half the track.
    float x;
    bool front;
};

constexpr Corner kCorners[] = {{"FL", -1, true}, {"FR", 1, true}, {"RL", -1, false}, {"RR", 1, false}};

}  // namespace

SceneObject* BuildVehicle(const VehicleRecipe& recipe, Transform* parent) {
    SceneObject* root = SceneObject::Create(recipe.name, parent);
    root->SetLayer(recipe.layer);
    auto* box = root->AddComponent<BoxCollider>();
    box->size = recipe.bodySize;
    // Half the height lifts the box so that its underside, not its middle, sits at the ground
    // clearance: 0.3 + 1.3 / 2 = 0.95 by default.
    box->center = {0, recipe.groundClearance + recipe.bodySize.y / 2, 0};
    auto* body = root->AddComponent<Rigidbody>();
    body->mass = recipe.mass;
    body->angularDrag = 0.05f;
    body->interpolation = RigidbodyInterpolation::Interpolate;
    body->SetCenterOfMass({0, recipe.centerOfMassHeight, 0});
    auto* car = root->AddComponent<VehicleController>();

    const float corner = recipe.mass / 4;
    // Spring rate from k = m(2πf)², with a quarter of the car on each spring. By default 350 kg at
    // 1.6 Hz gives about 35,400 N/m, so a heavier car gets stiffer springs and keeps its bounce.
    const float stiffness = corner * std::pow(glm::two_pi<float>() * recipe.suspensionFrequency, 2.0f);
    // Critical damping is 2√(km); the recipe takes a share of it, by default 0.45, or about 3,170
    // N·s/m.
    const float damper = 2 * recipe.suspensionDamping * std::sqrt(stiffness * corner);
    const float rest = 0.5f;
    car->wheels.clear();
    for (const Corner& c : kCorners) {
        const glm::vec3 center{c.x * recipe.track / 2, recipe.wheelRadius,
                               (c.front ? 1.0f : -1.0f) * recipe.wheelbase / 2};
        SceneObject* holder = SceneObject::Create(std::string("Wheel") + c.name + "_Collider", &root->transform());
        holder->SetLayer(Layers::WheelCollider);
        // The collider is mounted above the wheel centre by the part of the travel used at rest,
        // 0.5 * 0.2 = 0.1 by default, while the model sits at the centre itself. Both this offset
        // and the spring's target use `rest`, so change them together.
        holder->transform().SetLocalPosition(center + glm::vec3(0, rest * recipe.suspensionDistance, 0));
        auto* wheel = holder->AddComponent<WheelCollider>();
        wheel->radius = recipe.wheelRadius;
        wheel->mass = recipe.wheelMass;
        wheel->suspensionDistance = recipe.suspensionDistance;
        wheel->suspensionSpring = {stiffness, damper, rest};
        // Tyre forces act near the centre of mass height: the body leans a little, never rolls over.
        wheel->forceAppPointDistance = recipe.wheelRadius + 0.6f * (recipe.centerOfMassHeight - recipe.wheelRadius);

        SceneObject* model = SceneObject::Create(std::string("Wheel") + c.name, &root->transform());
        model->transform().SetLocalPosition(center);

        VehicleWheel entry;
        entry.collider = wheel;
        entry.model = &model->transform();
        entry.steer = c.front;
        // For Front and Rear the inner comparison is matched against the corner: with Rear it is
        // false, which equals `front` only on the rear wheels.
        entry.drive = recipe.drive == VehicleRecipe::Drive::All || (recipe.drive == VehicleRecipe::Drive::Front) == c.front;
        entry.handbrake = !c.front;
        car->wheels.push_back(entry);
    }

    car->idleRpm = recipe.idleRpm;
    car->redLineRpm = recipe.redLineRpm;
    car->clutchRpm = recipe.clutchRpm;
    car->torqueCurve = MakeTorqueCurve(recipe.idleRpm, recipe.peakTorqueRpm, recipe.redLineRpm, recipe.peakTorque);
    // The two shift points need a gap. By default first gear shifts up at 5980 rpm, which is 3588
    // rpm in second at the same road speed, still above the 2400 rpm for shifting down.
    car->upshiftRpm = recipe.redLineRpm * 0.92f;
    car->downshiftRpm = recipe.peakTorqueRpm * 0.6f;
    car->gearRatios = recipe.gearRatios;
    car->reverseRatio = recipe.reverseRatio;
    car->finalDrive = recipe.finalDrive;
    car->shiftTime = recipe.shiftTime;
    // The default is enough to lock every wheel on dry ground; anti-lock keeps them turning.
    constexpr float kGravity = 9.81f;
    // Weight times wheel radius is the torque at the rims: by default 1400 * 9.81 * 0.33 is about
    // 4,530 N·m, and 1.3 times that gives about 5,890.
    car->brakeTorque = recipe.brakeStrength * recipe.mass * kGravity * recipe.wheelRadius;
    car->handbrakeTorque = 0.5f * recipe.mass * kGravity * recipe.wheelRadius;
    car->maxSteerAngle = recipe.maxSteerAngle;
    return root;
}

}  // namespace ic
