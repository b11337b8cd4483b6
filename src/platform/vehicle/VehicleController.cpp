/*
 * Drives a rigid body through its wheel colliders. Each physics step measures road speed and wheel
 * revolutions, lets the gearbox choose, brings the engine revolutions up to date, and then writes
 * torques, steering angles and air drag. The order matters: UpdateEngine needs the gear just
 * chosen, and ApplyTorques needs both that gear and the new engineRpm_. Update is separate and
 * only carries the wheel poses over to the visible models.
 */
#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Maths.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/SpeedSensitiveSteering.h"
#include "platform/vehicle/TorqueCurve.h"

namespace ic {

IC_REGISTER_COMPONENT(VehicleController);

namespace {

// Throttle beyond this counts as pressed.
constexpr float kPressed = 0.05f;
// How fast a declutched engine revs up or settles, rpm per second.
constexpr float kFreeRevRate = 6000;
// Anti-lock and traction control keep each wheel's torque just inside what its tyre can carry.
constexpr float kGripMargin = 0.95f;

// Turns NaN and infinity into 0, so one bad physics reading does not lodge in the stored speed,
// the engine state or the wheel torques.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

void VehicleController::Fields(FieldVisitor& f) {
    f("wheels", wheels);
    f("idleRpm", idleRpm);
    f("redLineRpm", redLineRpm);
    f("torqueCurve", torqueCurve);
    f("clutchRpm", clutchRpm);
    f("engineBrakeTorque", engineBrakeTorque);
    f("drivetrainEfficiency", drivetrainEfficiency);
    f("gearRatios", gearRatios);
    f("reverseRatio", reverseRatio);
    f("finalDrive", finalDrive);
    f("shiftTime", shiftTime);
    f("upshiftRpm", upshiftRpm);
    f("downshiftRpm", downshiftRpm);
    f("brakeTorque", brakeTorque);
    f("brakeBalance", brakeBalance);
    f("handbrakeTorque", handbrakeTorque);
    f("antiLock", antiLock);
    f("tractionControl", tractionControl);
    f("maxSteerAngle", maxSteerAngle);
    f("highSpeedSteerAngle", highSpeedSteerAngle);
    f("fullLockSpeed", fullLockSpeed);
    f("highSpeedSteerSpeed", highSpeedSteerSpeed);
    f("steerSpeed", steerSpeed);
    f("airResistance", airResistance);
}

void VehicleController::OnEnable() {
    body_ = GetComponent<Rigidbody>();
    gearbox_.Reset();
    engineRpm_ = idleRpm;
    engineLoad_ = 0;
    speed_ = 0;
}

void VehicleController::OnDisable() {
    for (VehicleWheel& w : wheels) {
        // FixedUpdate no longer rewrites the torques once the component is off, so the last values
        // are cleared here.
        if (WheelCollider* c = w.collider.get()) c->motorTorque = c->brakeTorque = 0;
    }
}

GearboxSettings VehicleController::Gearbox() const {
    // The values must follow the member order of GearboxSettings. All but the first are floats, so
    // two swapped ones would still compile.
    return {gearRatios, reverseRatio, finalDrive, shiftTime, upshiftRpm, downshiftRpm};
}

// Takes the last ratio as the fastest gear and the largest wheel radius. A red line of 6500 with
// ratio 0.8 and final drive 3.9 turns the wheels at about 2083 rpm, or 218 radians per second,
// which on a 0.3 m wheel is about 65 m/s.
float VehicleController::MaxForwardSpeed() const {
    if (gearRatios.empty() || !(gearRatios.back() * finalDrive > 0)) return 0;
    float radius = 0;
    for (const VehicleWheel& w : wheels) {
        if (w.collider) radius = std::max(radius, w.collider->radius);
    }
    return redLineRpm / (gearRatios.back() * finalDrive) * glm::two_pi<float>() / 60 * radius;
}

// Averages the driven wheels, or all wheels when none is driven. Wheels without a collider are
// left out of both averages.
float VehicleController::DrivenWheelRpm() const {
    float sum = 0, all = 0;
    int driven = 0, count = 0;
    for (const VehicleWheel& w : wheels) {
        const WheelCollider* c = w.collider.get();
        if (!c) continue;
        all += c->rpm();
        ++count;
        if (w.drive) {
            sum += c->rpm();
            ++driven;
        }
    }
    if (driven > 0) return sum / static_cast<float>(driven);
    return count > 0 ? all / static_cast<float>(count) : 0;
}

void VehicleController::FixedUpdate() {
    // Looks again each step until there is a body, in case it was added after this component was
    // enabled.
    if (!body_) body_ = GetComponent<Rigidbody>();
    if (!body_) return;
    const float dt = Time::deltaTime();
    const glm::vec3 velocity = body_->velocity();
    // Signed speed along the car's nose, negative when rolling backwards; the gearbox and the
    // pedal braking depend on the sign.
    speed_ = Finite(glm::dot(velocity, transform().forward()));
    const float wheelRpm = Finite(DrivenWheelRpm());
    gearbox_.Update(Gearbox(), dt, input_.throttle, speed_, wheelRpm);
    UpdateEngine(dt, wheelRpm);
    ApplyTorques();
    ApplySteering(dt);
    const float speed = glm::length(velocity);
    // Drag grows with the square of the speed and points against the motion: at 20 m/s a
    // coefficient of 0.4 gives a force of 160. A speed that is not finite is kept away from the
    // body.
    if (std::isfinite(speed) && speed > 0) body_->AddForce(-velocity * speed * airResistance);
}

void VehicleController::UpdateEngine(float dt, float wheelRpm) {
    const int g = gear();
    const float pedal = std::abs(input_.throttle);
    if (g == 0) {
        const float target = idleRpm + pedal * (redLineRpm - idleRpm);
        engineRpm_ = maths::MoveTowards(engineRpm_, target, kFreeRevRate * dt);
        return;
    }
    // The wheels dictate the engine speed through the ratio, but idle is the floor, so the engine
    // does not stall at a standstill.
    const float drivetrain = std::max(std::abs(wheelRpm) * gearbox_.Ratio(Gearbox()), idleRpm);
    if (isShifting()) {
        // During a shift the revolutions glide towards what the new gear asks for. At the free
        // rate, a shift of 0.25 s covers up to 1500 rpm.
        engineRpm_ = maths::MoveTowards(engineRpm_, drivetrain, kFreeRevRate * dt);
        return;
    }
    engineRpm_ = drivetrain;
    const bool pulling = (g > 0) == (input_.throttle > 0) && pedal > kPressed;
    // Acts as a slipping clutch for pulling away in first or reverse, holding the engine above
    // what slow wheels would give. With idle 900 and clutchRpm 2500, half throttle keeps at least
    // 1700 rpm.
    if (std::abs(g) == 1 && pulling) engineRpm_ = std::max(engineRpm_, idleRpm + pedal * (clutchRpm - idleRpm));
}

void VehicleController::ApplyTorques() {
    const int g = gear();
    const float ratio = gearbox_.Ratio(Gearbox());
    const bool pulling = g != 0 && (g > 0) == (input_.throttle > 0) && std::abs(input_.throttle) > kPressed;
    float engineTorque = 0;
    // No torque flows during a shift or from the red line up. As the revolutions follow the
    // wheels, drive returns once they fall below it.
    if (pulling && !isShifting() && engineRpm_ < redLineRpm) {
        engineTorque = EvaluateTorqueCurve(torqueCurve, engineRpm_) * std::abs(input_.throttle);
    }
    engineLoad_ = engineTorque > 0 ? std::abs(input_.throttle) : 0;
    // Reverse gets its sign here, since Ratio gives no sign for direction.
    const float toWheels = engineTorque * ratio * drivetrainEfficiency * (g < 0 ? -1.0f : 1.0f);
    const float revs = std::clamp((engineRpm_ - idleRpm) / std::max(redLineRpm - idleRpm, 1.0f), 0.0f, 1.0f);
    // Engine braking applies in gear with the throttle released or pressed the other way. It rises
    // from nothing at idle to the full engineBrakeTorque at the red line, and the ratio carries it
    // to the wheels.
    const float engineDrag = g != 0 && !pulling && !isShifting() ? engineBrakeTorque * revs * ratio : 0;

    // Throttle against the way the car rolls brakes it before the gearbox turns round.
    float pedal = input_.brake;
    // Uses the gearbox's own kStill, so this braking ends where reverse can engage. At 3 m/s a
    // throttle of -0.6 brakes with at least 0.6; at 0.5 m/s it adds nothing.
    if (input_.throttle < -kPressed && speed_ > AutomaticGearbox::kStill) pedal = std::max(pedal, -input_.throttle);
    if (input_.throttle > kPressed && speed_ < -AutomaticGearbox::kStill) pedal = std::max(pedal, input_.throttle);

    // Wheels ahead of the centre of mass share the front brakes.
    const float comZ = body_->LocalCenterOfMass().z;
    const glm::vec3 origin = transform().position();
    const glm::vec3 forward = transform().forward();
    // Measures the wheel's offset along the car's forward axis, so the split holds whichever way
    // the car faces.
    auto ahead = [&](const WheelCollider& c) { return glm::dot(c.transform().position() - origin, forward) > comZ; };
    // The counts need a pass of their own, because every wheel's share depends on the totals.
    int driven = 0, front = 0, rear = 0;
    for (const VehicleWheel& w : wheels) {
        if (!w.collider) continue;
        driven += w.drive ? 1 : 0;
        (ahead(*w.collider) ? front : rear) += 1;
    }
    for (VehicleWheel& w : wheels) {
        WheelCollider* c = w.collider.get();
        if (!c) continue;
        const bool isFront = ahead(*c);
        WheelHit hit;
        const bool grounded = c->GetGroundHit(hit);
        // A tyre that has broken away grips less; half of that lets it catch the road again.
        const float slip = std::abs(hit.forwardSlip);
        const float grip = slip > c->forwardFriction.extremumSlip ? 0.5f * c->forwardFriction.Evaluate(slip)
                                                                   : c->forwardFriction.Peak();
        // The torque a tyre can pass on is grip times load times radius: grip 1, load 3000 and
        // radius 0.3 give 900, or 855 with the margin.
        const float carries = grounded ? grip * hit.force * c->radius * kGripMargin : 0;

        float motor = w.drive && driven > 0 ? toWheels / static_cast<float>(driven) : 0;
        // An airborne wheel carries 0, so limiting it too would take away its drive altogether;
        // the grounded test leaves its torque whole.
        if (tractionControl && grounded) motor = std::clamp(motor, -carries, carries);

        // A balance of 0.6 with two wheels at each end gives each front wheel 0.3 of the brake
        // torque and each rear wheel 0.2.
        const float share = isFront ? brakeBalance / static_cast<float>(std::max(front, 1))
                                  : (1 - brakeBalance) / static_cast<float>(std::max(rear, 1));
        float brake = pedal * brakeTorque * share;
        if (w.drive && driven > 0) brake += engineDrag / static_cast<float>(driven);
        if (antiLock && grounded) brake = std::min(brake, carries);
        // Added after the anti-lock limit, so the handbrake can still lock its wheels.
        if (w.handbrake) brake += input_.handbrake * handbrakeTorque;
        c->motorTorque = Finite(motor);
        // Finite has to come first, because std::max with NaN as its first argument returns NaN.
        c->brakeTorque = std::max(Finite(brake), 0.0f);
    }
}

void VehicleController::ApplySteering(float dt) {
    const SpeedSensitiveSteering steering{maxSteerAngle, highSpeedSteerAngle, fullLockSpeed, highSpeedSteerSpeed};
    // The limit applies to the target, not to the present angle, so the wheels straighten
    // gradually as the car gains speed.
    const float target = input_.steer * steering.LimitAt(speedKmh());
    // At a steerSpeed of 120 and a step of 0.02 s the wheels turn by at most 2.4 degrees, on the
    // way back to centre as well.
    steerAngle_ = maths::MoveTowards(steerAngle_, target, steerSpeed * dt);
    for (VehicleWheel& w : wheels) {
        if (w.steer && w.collider) w.collider->steerAngle = steerAngle_;
    }
}

void VehicleController::Update() {
    for (VehicleWheel& w : wheels) {
        // A wheel may lack a model or a collider; there is then no pose to carry over.
        if (!w.collider || !w.model) continue;
        glm::vec3 position;
        glm::quat rotation;
        w.collider->GetWorldPose(position, rotation);
        w.model->SetPositionAndRotation(position, rotation);
    }
}

}  // namespace ic
