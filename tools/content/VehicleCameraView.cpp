#include "tools/content/VehicleCameraView.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/VehicleRecipe.h"
#include "vehicle/VehicleView.h"

namespace ic::author {

void AddVehicleCameraView(SceneObject& root, const VehicleRecipe& recipe) {
    const glm::vec3 size = recipe.bodySize;
    SceneObject* centre = SceneObject::Create("CenterView", &root.transform());
    centre->transform().SetLocalPosition({0.0f, recipe.groundClearance + size.y * 0.5f, 0.0f});
    // The right-hand seat, eyes a little below the roof, where the body's drawn
    // cabin stands (from the top of the body box to 95% of the height).
    SceneObject* eye = SceneObject::Create("DriverCam", &root.transform());
    eye->transform().SetLocalPosition({size.x * 0.22f, recipe.groundClearance + size.y * 0.8f, 0.0f});

    auto* view = root.AddComponent<VehicleView>();
    view->centerView = &centre->transform();
    view->driverView = &eye->transform();
    // A sedan's 4.4 m by 1.3 m gives the chase camera's usual 10 m and 3.5 m.
    view->viewDistance = size.z * 2.25f;
    view->viewHeight = size.y * 2.7f;
}

}  // namespace ic::author
