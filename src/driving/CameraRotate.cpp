/*
 * Turns its object in small steps, one a frame, inside routines that the look buttons start. A
 * press starts a turn away from straight ahead, and a release starts a turn back beside whatever
 * is still running. The flag behind rotating() follows only the turn away, and Straighten is the
 * way to end everything at once.
 */
#include "driving/CameraRotate.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Maths.h"
#include "platform/core/Transform.h"

namespace ic {

IC_REGISTER_COMPONENT(CameraRotate);

namespace {
constexpr float kStepDegrees = 2.0f;
constexpr int kSteps = 20;
}  // namespace

bool CameraRotate::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    static const UiActionTable<CameraRotate> actions{{"KeKanan", &CameraRotate::KeKanan},
                                                     {"KeKiri", &CameraRotate::KeKiri},
                                                     {"NoKanan", &CameraRotate::NoKanan},
                                                     {"NoKiri", &CameraRotate::NoKiri}};
    return actions.Invoke(*this, method, argument);
}

void CameraRotate::KeKanan() { StartRoutine(KeKanan(true)); }
void CameraRotate::KeKiri() { StartRoutine(KeKiri(true)); }
void CameraRotate::NoKanan() { StartRoutine(KeKanan(false)); }
void CameraRotate::NoKiri() { StartRoutine(KeKiri(false)); }

void CameraRotate::Straighten() {
    StopAllRoutines();
    // A stopped routine never reaches its own last line, so the flag has to be cleared here.
    isRotating = false;
    // The identity, written with w first; it drops local pitch and roll along with the yaw.
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

Routine CameraRotate::KeKanan(bool isLeft) {
    if (isLeft) {
        co_await TurnAway(kStepDegrees);
    } else {
        co_await TurnBack(-kStepDegrees);
    }
}

Routine CameraRotate::KeKiri(bool isLeft) {
    if (isLeft) {
        co_await TurnAway(-kStepDegrees);
    } else {
        co_await TurnBack(kStepDegrees);
    }
}

Routine CameraRotate::TurnAway(float degreesPerFrame) {
    isRotating = true;
    for (int i = 0; i < kSteps; ++i) {
        transform().Rotate({0.0f, degreesPerFrame, 0.0f});
        co_await NextFrame();
    }
    isRotating = false;
}

// Takes the same number of steps as a full turn away: from 40 degrees at -2 a frame, the twentieth
// step lands on 0.
Routine CameraRotate::TurnBack(float degreesPerFrame) {
    for (int i = 0; i < kSteps; ++i) {
        // Read signed: straight ahead may come back as 359.99 rather than 0.
        const float yaw = maths::DeltaAngle(0.0f, transform().localEulerAngles().y);
        // The cast cuts towards zero, so any yaw between -1 and 1 degree counts as straight ahead
        // and is left as it is.
        if (static_cast<int>(yaw) == 0) co_return;
        transform().Rotate({0.0f, degreesPerFrame, 0.0f});
        co_await NextFrame();
    }
}

}  // namespace ic
