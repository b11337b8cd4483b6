#pragma once

#include <glm/vec3.hpp>

namespace ic {
class SceneObject;
struct VehicleRecipe;
}  // namespace ic

namespace ic::author {

// Where the camera rig sits for one vehicle: the driver's eye in the vehicle's
// space and the chase camera's distance and height.
struct VehicleViewFigures {
    glm::vec3 driverEye{0.4f, 1.2f, 0.0f};
    float viewDistance = 10;
    float viewHeight = 3.5f;
};

// Where the camera rig looks on a player vehicle template: its view centre and driver's eye.
void AddVehicleCameraView(SceneObject& root, const VehicleRecipe& recipe, const VehicleViewFigures& figures);

}  // namespace ic::author
