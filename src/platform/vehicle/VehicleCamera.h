#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/vehicle/FreeCameraMode.h"
#include "platform/vehicle/LookAtCameraMode.h"
#include "platform/vehicle/OrbitCameraMode.h"

namespace ic {

// The vehicle package's own cameras on a camera rig: orbit around the vehicle
// by dragging, watch it from a fixed point, or fly freely near it. Moves this
// object's transform (the rig, with the camera below it) after every frame's
// updates. A mode change takes effect at the next of those.
class VehicleCamera : public Component {
    IC_COMPONENT(VehicleCamera)
public:
    enum class Mode { Orbit, LookAt, Free };

    Mode mode = Mode::Orbit;
    Ref<Transform> target;
    // When no target is set: the object with this tag becomes it once it exists.
    std::string targetTag;
    Ref<Transform> center;  // the point the orbit circles; the target when unset
    CameraRange range;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Forwarded to the mode in use.
    void Drag(const glm::vec2& pixels);
    void Zoom(float metres);
    void Fly(const glm::vec3& direction) { free_.Fly(direction); }
    void Look(const glm::vec2& pixels) { free_.Look(pixels); }

    CameraMode& Active();
    OrbitCameraMode& orbit() { return orbit_; }
    LookAtCameraMode& lookAt() { return lookAt_; }
    FreeCameraMode& free() { return free_; }

private:
    CameraMode& ModeObject(Mode m);
    void ShareSettings();

    OrbitCameraMode orbit_;
    LookAtCameraMode lookAt_;
    FreeCameraMode free_;
    Mode shown_ = Mode::Orbit;
};

}  // namespace ic
