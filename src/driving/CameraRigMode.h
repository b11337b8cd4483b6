#pragma once

#include <glm/vec3.hpp>

namespace ic {

class Camera;
class FieldVisitor;
class Transform;
class VehicleView;

// One way the camera rig places itself around the player's vehicle. The
// controller calls SetViewConfig whenever it takes a vehicle, Initialize when
// it is enabled, Enable then Reset when the mode becomes the active one,
// Update after every frame's updates, and Disable when another mode takes over.
// A step a mode has no use for does nothing.
class CameraRigMode {
public:
    virtual ~CameraRigMode() = default;

    // The settings a scene may tune.
    virtual void Fields(FieldVisitor& /*f*/) {}

    virtual void SetViewConfig(const VehicleView& /*view*/) {}
    virtual void Initialize(Transform& /*rig*/) {}
    virtual void Enable(Transform& /*rig*/, Transform* /*player*/, const glm::vec3& /*offset*/) {}
    virtual void Reset(Transform& /*rig*/, Transform* /*player*/, const glm::vec3& /*offset*/) {}
    virtual void Update(Transform& /*rig*/, Transform* /*player*/, const glm::vec3& /*offset*/) {}
    virtual void Disable(Transform& /*rig*/, Transform* /*player*/, const glm::vec3& /*offset*/) {}

protected:
    // The camera the rig holds, at any depth below it; none when it has none.
    static Camera* FindCamera(Transform& rig);
};

}  // namespace ic
