/*
 * Shows or hides the driver figure and the mirror according to the camera mode. Start looks up the
 * camera once, and LateUpdate applies its mode each time it runs.
 */
#include "vehicle/VehicleView.h"

#include "driving/CameraController.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneQueries.h"

namespace ic {

IC_REGISTER_COMPONENT(VehicleView);

void VehicleView::Fields(FieldVisitor& f) {
    f("Driver", Driver);
    f("Spion", Spion);
    f("centerView", centerView);
    f("driverView", driverView);
    f("viewDistance", viewDistance);
    f("viewHeight", viewHeight);
}

void VehicleView::Start() {
    carCamera = FindObject("CameraController");
    cameraController = carCamera ? carCamera->GetComponent<CameraController>() : nullptr;
}

void VehicleView::LateUpdate() {
    // Without a controller both parts keep the state they had.
    if (!cameraController) return;
    const bool fromTheSeat = cameraController->mode == CameraController::Mode::Driver;
    // The preference defaults to 0, so the mirror stays hidden until it is set to 1.
    if (Spion) Spion->SetActive(fromTheSeat && Prefs::GetInt("mirror", 0) == 1);
    if (Driver) Driver->SetActive(!fromTheSeat);
}

}  // namespace ic
