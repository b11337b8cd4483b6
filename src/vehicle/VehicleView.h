#pragma once

#include "platform/core/Component.h"

namespace ic {

class Rigidbody;
class VehicleController;

// The view anchors of a player vehicle that the camera rig reads when it takes
// the vehicle, and the parts shown by camera mode: from the driver's seat the
// driver figure is hidden and the mirror shows when the player wants it. The rig
// tells the view its mode after it has placed itself each frame. The steering
// wheel mesh turns with the front wheels.
class VehicleView : public Component {
    IC_COMPONENT(VehicleView)
public:
    Ref<SceneObject> Driver;
    Ref<SceneObject> Spion;
    Ref<SceneObject> DriverPosition;
    Ref<Transform> centerView;
    Ref<Transform> driverView;
    Ref<Transform> steeringWheel;
    float degreesOfRotation = 620.0f;
    float viewDistance = 10.0f;
    float viewHeight = 3.5f;
    // The body's mass, set from the vehicle's own figures when it is authored:
    // a hatchback and a bus must not weigh the same.
    float bodyMass = 1400.0f;
    Ref<VehicleController> m_vehicle;
    Ref<Rigidbody> rb;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void ShowForCameraMode(bool fromTheSeat);

    // Authoring: the seat anchor and the parts found by name below the vehicle.
    void Generate();
};

}  // namespace ic
