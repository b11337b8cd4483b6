#include "vehicle/VehicleView.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"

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

void VehicleView::ShowForCameraMode(bool fromTheSeat) {
    if (Spion) Spion->SetActive(fromTheSeat && Prefs::GetInt("mirror", 0) == 1);
    if (Driver) Driver->SetActive(!fromTheSeat);
}

}  // namespace ic
