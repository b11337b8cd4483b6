#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace ic {

class EngineAudio;
class VehicleController;

// Voices the car's engine: feeds its revs, pedal, speed and gear to the engine
// sounds on this object each frame.
class VehicleEngineSound : public Component {
    IC_COMPONENT(VehicleEngineSound)
public:
    void Start() override;
    void Update() override;

private:
    Ref<VehicleController> vehicle_;
    std::vector<Ref<EngineAudio>> voices_;
};

}  // namespace ic
