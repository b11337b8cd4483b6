/*
 * Start collects the engine voices on this object and its children and copies the car's rev range
 * and top speed into them once; a later change to those fields on the car does not reach them.
 * Update then passes on the live values.
 */
#include "platform/vehicle/VehicleEngineSound.h"

#include <cmath>

#include "platform/audio/EngineAudio.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/vehicle/VehicleController.h"

namespace ic {

IC_REGISTER_COMPONENT(VehicleEngineSound);

void VehicleEngineSound::Start() {
    vehicle_ = GetComponent<VehicleController>();
    for (EngineAudio* voice : sceneObject().GetComponentsInChildren<EngineAudio>(true)) {
        voices_.emplace_back(voice);
        if (vehicle_) {
            voice->maxRpm = vehicle_->redLineRpm;
            voice->idleRpm = vehicle_->idleRpm;
            voice->maxSpeed = vehicle_->MaxForwardSpeed();
        }
    }
}

void VehicleEngineSound::Update() {
    if (!vehicle_) return;
    // Reverse is a negative pedal, so the size is taken: -1 sounds as loaded as 1.
    const float gas = std::abs(vehicle_->throttleInput());
    for (const Ref<EngineAudio>& voice : voices_) {
        if (voice) {
            voice->SetInputs(vehicle_->engineRpm(), gas, std::abs(vehicle_->speed()), vehicle_->gear(),
                             vehicle_->isShifting());
        }
    }
}

}  // namespace ic
