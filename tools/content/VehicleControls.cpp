/*
 * Puts the input component on the vehicle's root object, with its default settings.
 */
#include "tools/content/VehicleControls.h"

#include "driving/VehicleInput.h"
#include "platform/core/SceneObject.h"

namespace ic::author {

void AddVehicleControls(SceneObject& root) {
    root.AddComponent<VehicleInput>();
}

}  // namespace ic::author
