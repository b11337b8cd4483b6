#pragma once

#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace ic {

class VehicleController;
class VehicleMod;
class WheelCollider;

// The stance bought in the garage: camber, travel (ride height) and track
// offset of the wheel colliders, front and rear, applied when the vehicle is
// created and on every change. Wheels and lamps are placed from their base
// poses, so applying the same stance again changes nothing.
class VehicleSuspension : public Component {
    IC_COMPONENT(VehicleSuspension)
public:
    Ref<VehicleController> vehicleController;
    Ref<VehicleMod> vehicleMod;
    Ref<SceneObject> LampFront;
    Ref<SceneObject> LampRear;
    float CamberFront = 0;
    float CamberRear = 0;
    float TravelFront = 0;
    float TravelRear = 0;
    float OffsetFront = 0;
    float OffsetRear = 0;
    std::vector<Ref<WheelCollider>> colliders;
    std::vector<glm::vec3> basePos;
    std::vector<glm::quat> baseRot;

    void Fields(FieldVisitor& f) override;
    void Awake() override;

    int VehicleID() const;
    void AutoDetectColliders();
    void SetupCarFirst();
    void LoadPrefs();
    void ApplySuspension();

private:
    static void Lower(const Ref<SceneObject>& lamp, std::optional<float>& baseHeight, float travel);

    std::optional<float> lampFrontBase_;
    std::optional<float> lampRearBase_;
};

}  // namespace ic
