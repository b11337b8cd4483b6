#pragma once

namespace ic {
class SceneObject;
class Transform;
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

// The lamp lenses of a vehicle model, named as the lamp component finds them,
// in the groups "LampFront" and "LampRear".
void AddLampLenses(Transform& model, const VehicleRecipe& recipe);

// The lights, sounds and the lamp component of a player vehicle template; the
// component takes the lamp meshes already below the root.
void AddVehicleLamps(SceneObject& root, const VehicleRecipe& recipe);

}  // namespace ic::author
