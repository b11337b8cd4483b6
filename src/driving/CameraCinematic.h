#pragma once

#include <vector>

#include "driving/CameraRigMode.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/LookAtCameraMode.h"

namespace ic {

// Fixed cameras in the world ("Cinematic" points): the nearest one watches the
// vehicle, zooming in while it is within 70 units. The zoom runs on real time,
// so it goes on while the game is paused. With no point within `reach` (out
// on the highway, or none in the scene) it watches from roadside spots ahead
// of the vehicle instead, as the look-at view does: a post kilometres away
// would show nothing.
class CameraCinematic : public CameraRigMode {
public:
    Ref<Transform> centerView;  // the point to watch; the vehicle itself when unset
    std::vector<Ref<Transform>> cameraPositions;
    float reach = 150.0f;

    void SetViewConfig(const VehicleView& view) override;
    void Initialize(Transform& rig) override;
    void Enable(Transform& rig, Transform* player, const glm::vec3& offset) override;
    void Update(Transform& rig, Transform* player, const glm::vec3& offset) override;

    // The point nearest to `to`; the earlier one on a tie; none when no point is left.
    static Transform* Closest(const std::vector<Ref<Transform>>& points, const glm::vec3& to);

    Transform* closest() const { return closestPosition.get(); }

private:
    void CollectPoints();
    void Zoom(float distance);

    Ref<Camera> m_camera;
    Ref<Transform> closestPosition;
    LookAtCameraMode m_roadside;
    bool m_onRoadside = false;
};

}  // namespace ic
