#include "content/VehicleControls.h"

#include "driving/VehicleInput.h"
#include "platform/core/SceneObject.h"
#include "platform/vehicle/VehicleRecipe.h"

namespace ic::author {

void AddVehicleControls(SceneObject& root, const VehicleRecipe& recipe) {
    (void)recipe;
    root.AddComponent<VehicleInput>();
}

}  // namespace ic::author
