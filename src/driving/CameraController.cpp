/*
 * Runs the camera rig through one of six interchangeable modes and hands over between them.
 * Buttons and keys only change the wanted mode; LateUpdate compares it with the one in force and
 * does the switch, so enabling and disabling stay paired. The player is watched in the same way:
 * others may simply assign it, and the change is picked up on the next LateUpdate.
 */
#include "driving/CameraController.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "vehicle/VehicleView.h"

namespace ic {

IC_REGISTER_COMPONENT(CameraController);

namespace {
// The target offset every mode is given.
const glm::vec3 kNoOffset(0.0f);
}  // namespace

const char* CameraController::ModeName(Mode mode) {
    switch (mode) {
        case Mode::Driver: return "Driver";
        case Mode::Follow: return "Follow";
        case Mode::Orbit: return "Orbit";
        case Mode::LookAt: return "LookAt";
        case Mode::Free: return "Free";
        case Mode::Cinematic: return "Cinematic";
    }
    // Reached only by a value outside the enum, such as a bad number cast to Mode.
    return "";
}

void CameraController::Fields(FieldVisitor& f) {
    f("mode", mode);
    f("Player", Player);
    f("NoCam", NoCam);
    f("CameraLooks", CameraLooks);
    f("Driver", Driver);
    f("Follow", Follow);
    f("Orbit", Orbit);
    f("LookAt", LookAt);
    f("Free", Free);
    f("Cinematic", Cinematic);
}

bool CameraController::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    static const UiActionTable<CameraController> actions{{"NextCameraMode", &CameraController::NextCameraMode},
                                                         {"CameraSopir", &CameraController::CameraSopir},
                                                         {"CameraFollow", &CameraController::CameraFollow},
                                                         {"CameraOrbit", &CameraController::CameraOrbit},
                                                         {"ResetCamera", &CameraController::ResetCamera}};
    return actions.Invoke(*this, method, argument);
}

void CameraController::OnEnable() {
    m_transform = &transform();
    // Set before AdquireTarget runs, because that ends in ResetCamera, which acts on m_prevMode.
    m_prevMode = mode;
    m_cameraModes = {&Driver, &Follow, &Orbit, &LookAt, &Free, &Cinematic};
    // The mode list must be filled and initialized before AdquireTarget, which passes the
    // vehicle's view settings to each mode in it.
    for (CameraRigMode* m : m_cameraModes) m->Initialize(*m_transform);
    AdquireTarget();
    m_prevTarget = Player;
    ModeObject(mode).Enable(*m_transform, Player.get(), kNoOffset);
    ModeObject(mode).Reset(*m_transform, Player.get(), kNoOffset);
}

// m_prevMode is the mode that was last enabled. A button may have changed mode since the last
// LateUpdate, and that new one has not been enabled yet.
void CameraController::OnDisable() { ModeObject(m_prevMode).Disable(*m_transform, Player.get(), kNoOffset); }

void CameraController::AdquireTarget() {
    if (Player) {
        // Without a player, or with one that has no VehicleView, the modes keep the settings they
        // had.
        if (const auto* view = Player->GetComponent<VehicleView>()) SetViewConfig(*view);
    }
    ResetCamera();
}

void CameraController::SetViewConfig(const VehicleView& vehicleView) {
    for (CameraRigMode* m : m_cameraModes) m->SetViewConfig(vehicleView);
}

void CameraController::ResetCamera() {
    if (!isActiveAndEnabled()) return;
    // Resets the mode in force, not one that is still waiting for the next LateUpdate.
    ModeObject(m_prevMode).Reset(*m_transform, Player.get(), kNoOffset);
}

void CameraController::LateUpdate() {
    if (Player.get() != m_prevTarget.get()) {
        AdquireTarget();
        m_prevTarget = Player;
    }
    // Read before the mode comparison below, so a key press switches the camera in the same frame.
    if (Input::GetKeyDown(KeyCode::C) || Input::GetKeyDown("joystick 1 button 10") ||
        Input::GetKeyDown("joystick 2 button 7")) {
        NextCameraMode();
    }
    if (mode != m_prevMode) {
        // The old mode must let go before the new one sets up, since both work on the same rig.
        // m_prevMode moves on last, once the handover is complete.
        ModeObject(m_prevMode).Disable(*m_transform, Player.get(), kNoOffset);
        ModeObject(mode).Enable(*m_transform, Player.get(), kNoOffset);
        ModeObject(mode).Reset(*m_transform, Player.get(), kNoOffset);
        m_prevMode = mode;
    }
    ModeObject(mode).Update(*m_transform, Player.get(), kNoOffset);
    if (Player) {
        // Repeated every frame, so a newly assigned vehicle is also told whether the driver's view
        // is on.
        if (auto* view = Player->GetComponent<VehicleView>()) view->ShowForCameraMode(mode == Mode::Driver);
    }
}

void CameraController::NextCameraMode() {
    if (!isActiveAndEnabled()) return;
    // The remainder brings the last mode round to the first. Only the wanted mode changes here.
    mode = static_cast<Mode>((static_cast<int>(mode) + 1) % kModeCount);
    if (NoCam) NoCam->text = ModeName(mode);
    if (CameraLooks) CameraLooks->SetActive(mode == Mode::Driver);
}

// Needs no active check: it touches nothing but the field, and the handover waits until LateUpdate
// runs.
void CameraController::CameraSopir() { mode = Mode::Driver; }

void CameraController::CameraFollow() {
    mode = Mode::Follow;
    if (NoCam) NoCam->text = ModeName(mode);
    if (CameraLooks) CameraLooks->SetActive(false);
}

void CameraController::CameraOrbit() {
    mode = Mode::Orbit;
    if (CameraLooks) CameraLooks->SetActive(false);
}

}  // namespace ic
