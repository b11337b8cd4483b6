#pragma once

#include "platform/core/Component.h"

namespace ic {

// Shows the steering wheel or the arrow buttons by the saved control scheme
// when the driving screen is created; tilting shows neither.
class ControllerManager : public Component {
    IC_COMPONENT(ControllerManager)
public:
    Ref<SceneObject> SteeringWheel;
    Ref<SceneObject> Arrows;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
};

}  // namespace ic
