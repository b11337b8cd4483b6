#pragma once

#include <array>

#include "driving/CameraAttach.h"
#include "driving/CameraCinematic.h"
#include "driving/CameraFreeView.h"
#include "driving/CameraOrbitView.h"
#include "driving/CameraSmoothFollow.h"
#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"
#include "platform/ui/UiAction.h"
#include "platform/vehicle/LookAtCameraMode.h"

namespace ic {

class Text;
class VehicleView;

using CameraLookAt = CameraPackageMode<LookAtCameraMode>;

// The driving scene's camera rig (its object holds the main camera): six
// views of the player's vehicle, cycled with the camera button, the C key or
// the gamepad's camera button. After every frame's updates the active view
// places the rig. A change of `mode` from anywhere takes effect then.
class CameraController : public Component, public IUiActionTarget {
    IC_COMPONENT(CameraController)
public:
    // In cycling order.
    enum class Mode { Driver, Follow, Orbit, LookAt, Free, Cinematic };
    static constexpr int kModeCount = 6;
    static const char* ModeName(Mode mode);

    Mode mode = Mode::Follow;
    // The vehicle; the game hands it over once it has spawned it.
    Ref<Transform> Player;
    Ref<Text> NoCam;
    Ref<SceneObject> CameraLooks;  // the look buttons, shown in the driver's view only

    CameraAttach Driver;
    CameraSmoothFollow Follow;
    CameraOrbitView Orbit;
    CameraLookAt LookAt;
    CameraFreeView Free;
    CameraCinematic Cinematic;

    void Fields(FieldVisitor& f) override;
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void NextCameraMode();
    void CameraSopir();
    void CameraFollow();
    void CameraOrbit();

    void ResetCamera();
    void SetViewConfig(const VehicleView& vehicleView);
    void AdquireTarget();

    // The mode whose view the rig showed last.
    Mode activeMode() const { return m_prevMode; }

private:
    CameraRigMode& ModeObject(Mode m) const { return *m_cameraModes[static_cast<size_t>(m)]; }

    Ref<Transform> m_transform;
    Mode m_prevMode = Mode::Follow;
    std::array<CameraRigMode*, kModeCount> m_cameraModes{};
    Ref<Transform> m_prevTarget;
};

template <>
struct FieldEnum<CameraController::Mode>
    : FieldEnumRange<CameraController::Mode::Driver, CameraController::Mode::Cinematic> {};

}  // namespace ic
