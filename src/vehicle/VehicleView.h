#pragma once

#include "platform/core/Component.h"

namespace ic {

// The view anchors of a player vehicle that the camera rig reads when it takes
// the vehicle, and the parts shown by camera mode: from the driver's seat the
// driver figure is hidden and the mirror shows when the player wants it. The rig
// tells the view its mode after it has placed itself each frame.
class VehicleView : public Component {
    IC_COMPONENT(VehicleView)
public:
    Ref<SceneObject> Driver;
    Ref<SceneObject> Spion;
    Ref<Transform> centerView;
    Ref<Transform> driverView;
    float viewDistance = 10.0f;
    float viewHeight = 3.5f;

    void Fields(FieldVisitor& f) override;
    void ShowForCameraMode(bool fromTheSeat);
};

}  // namespace ic
