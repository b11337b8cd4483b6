#pragma once

namespace ic {
class SceneObject;
}  // namespace ic

namespace ic::author {

// What lets a player vehicle template be driven: the input component that feeds its wheels.
void AddVehicleControls(SceneObject& root);

}  // namespace ic::author
