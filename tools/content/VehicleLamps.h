#pragma once

namespace ic {
class SceneObject;
struct VehicleRecipe;
}  // namespace ic

namespace ic::author {

struct AuthoringContext;

// The lamp lens materials (Materials/LampLens*), saved before the vehicle
// templates that use them.
class VehicleLampLooks {
public:
    static bool Build(AuthoringContext& context);
};

// The lamp meshes, lights, sounds and the lamp component of a player vehicle template.
void AddVehicleLamps(SceneObject& root, const VehicleRecipe& recipe);

}  // namespace ic::author
