#pragma once

namespace ic {
class SceneObject;
struct VehicleRecipe;
}  // namespace ic

namespace ic::author {

// Where the camera rig looks on a player vehicle template: its view centre and driver's eye.
void AddVehicleCameraView(SceneObject& root, const VehicleRecipe& recipe);

}  // namespace ic::author
