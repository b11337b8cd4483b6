#include "tools/content/VehicleCameraView.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/VehicleRecipe.h"
#include "vehicle/VehicleGenerator.h"
#include "vehicle/VehicleView.h"

namespace ic::author {
namespace {

// The model's own anchor when it has one, else one placed from the body box.
Transform& Anchor(SceneObject& root, const char* name, const glm::vec3& fallback) {
    if (Transform* found = VehicleGenerator::FindChildByName(root.transform(), name)) return *found;
    SceneObject* anchor = SceneObject::Create(name, &root.transform());
    anchor->transform().SetLocalPosition(fallback);
    return anchor->transform();
}

}  // namespace

void AddVehicleCameraView(SceneObject& root, const VehicleRecipe& recipe) {
    const glm::vec3 size = recipe.bodySize;
    auto* view = root.AddComponent<VehicleView>();
    view->centerView = &Anchor(root, "CenterView", {0.0f, recipe.groundClearance + size.y * 0.5f, 0.0f});
    // The right-hand seat, eyes a little below the roof.
    view->driverView = &Anchor(root, "DriverCam", {size.x * 0.22f, recipe.groundClearance + size.y * 0.8f, 0.0f});
    if (Transform* driver = VehicleGenerator::FindChildByName(root.transform(), "Driver")) {
        view->Driver = &driver->sceneObject();
    }
    view->Generate();
    view->bodyMass = recipe.mass;
    // A sedan's 4.4 m by 1.3 m gives the chase camera's usual 10 m and 3.5 m.
    view->viewDistance = size.z * 2.25f;
    view->viewHeight = size.y * 2.7f;
}

}  // namespace ic::author
