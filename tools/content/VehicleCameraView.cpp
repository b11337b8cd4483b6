/*
 * Gives the vehicle its view component and the anchors it looks from. Anchors found by name below
 * the root win over the recipe and the figures, so the model must be built first. Mass, distance
 * and height are set after Generate.
 */
#include "tools/content/VehicleCameraView.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/VehicleRecipe.h"
#include "vehicle/VehicleGenerator.h"
#include "vehicle/VehicleView.h"

namespace ic::author {
namespace {

// The model's own anchor when it has one, else one placed where the design says.
Transform& Anchor(SceneObject& root, const char* name, const glm::vec3& fallback) {
    if (Transform* found = VehicleGenerator::FindChildByName(root.transform(), name)) return *found;
    SceneObject* anchor = SceneObject::Create(name, &root.transform());
    anchor->transform().SetLocalPosition(fallback);
    return anchor->transform();
}

}  // namespace

void AddVehicleCameraView(SceneObject& root, const VehicleRecipe& recipe, const VehicleViewFigures& figures) {
    auto* view = root.AddComponent<VehicleView>();
    view->centerView = &Anchor(root, "CenterView", {0.0f, recipe.groundClearance + recipe.bodySize.y * 0.5f, 0.0f});
    // driverEye counts only when the model has no DriverCam.
    view->driverView = &Anchor(root, "DriverCam", figures.driverEye);
    // A model without a Driver object is accepted; the field is then left as it was.
    if (Transform* driver = VehicleGenerator::FindChildByName(root.transform(), "Driver")) {
        view->Driver = &driver->sceneObject();
    }
    view->Generate();
    view->bodyMass = recipe.mass;
    view->viewDistance = figures.viewDistance;
    view->viewHeight = figures.viewHeight;
}

}  // namespace ic::author
