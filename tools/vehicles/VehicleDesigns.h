#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/vehicle/VehicleRecipe.h"
#include "tools/vehicles/BodyShape.h"

namespace ic {
class SceneObject;
class Transform;
}  // namespace ic

namespace ic::author {

// One player vehicle: how it drives (the recipe) and how it is drawn.
struct VehicleDesign {
    std::string id;           // the template's name, "Hatchback"
    std::string displayName;  // what the garage shows
    VehicleRecipe recipe;
    BodyShape body;
    Color paint;              // the body material's colour as built
    float wheelWidth = 0.2f;
    // Body-mod groups; each gets variants 1 and 2, and "Bumper" its default 0 as well.
    std::vector<std::string> mods;
    float spoilerZ = 0;  // where a spoiler sits: the boot lid's or the roof's trailing edge
    glm::vec3 driverEye{0.4f, 1.2f, 0.0f};
    float viewDistance = 10;
    float viewHeight = 3.5f;
};

// The player vehicles in "VehicleID" order.
const std::vector<VehicleDesign>& VehicleDesigns();

// The model as if imported, facing +Z with the ground at y = 0, its origin
// under the middle of the wheelbase:
//   "Body", "Glass", "Trim", "Dashboard", "Shadow" (shadow only), "Driver",
//   "Steer", "Spion" (inner mirror), the anchors "CenterView", "DriverCam",
//   "DriverPosition"; the lamp meshes "HeadLamp", "RearLamp", "ReverseLamp",
//   "TurnSignalLeft", "TurnSignalRight"; wheels "WheelFL", "WheelFR", "WheelRL",
//   "WheelRR" at the recipe's wheel centres, each holding its rim and tyre
//   ("RimFL", ...) and its calliper ("CalliperFL", ...); and "Mods" with the
//   variants named group + "_" + index. Body, glass, rims, trim and every lamp
//   use materials made for this vehicle alone ("Body_<id>", "Glass_<id>",
//   "Rims_<id>", ...). Meshes and materials are in memory, unsaved.
SceneObject* BuildVehicleModel(const VehicleDesign& design, Transform& parent);

}  // namespace ic::author
