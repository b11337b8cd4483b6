#pragma once

namespace ic {
class SceneObject;
struct VehicleRecipe;
}  // namespace ic

namespace ic::author {

// What lets a player vehicle template be driven: its input component and the parts it reads.
void AddVehicleControls(SceneObject& root, const VehicleRecipe& recipe);

}  // namespace ic::author
