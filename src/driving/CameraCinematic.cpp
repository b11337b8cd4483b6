/*
 * Watches the vehicle from the nearest tagged point in the world, or from a roadside view when
 * none is within reach. The choice is made afresh every frame, so the picture cuts from point to
 * point as the vehicle moves. Either way the rig is placed first and the zoom then follows from
 * its distance to the watched point.
 */
#include "driving/CameraCinematic.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/core/Maths.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "vehicle/VehicleView.h"

namespace ic {

namespace {
// At this distance or nearer the zoom aims for its narrowest view, 40 degrees.
constexpr float kCloseRange = 70.0f;
}

void CameraCinematic::SetViewConfig(const VehicleView& view) { centerView = view.centerView; }

void CameraCinematic::Initialize(Transform& rig) {
    m_camera = FindCamera(rig);
    CollectPoints();
}

void CameraCinematic::CollectPoints() {
    cameraPositions.clear();
    for (SceneObject* point : FindObjectsWithTag("Cinematic")) cameraPositions.emplace_back(&point->transform());
}

void CameraCinematic::Enable(Transform& /*rig*/, Transform* /*player*/, const glm::vec3& /*offset*/) {
    // Points may have come in after the rig was set up (loaded later, or activated).
    const bool anyLeft = std::any_of(cameraPositions.begin(), cameraPositions.end(),
                                     [](const Ref<Transform>& p) { return static_cast<bool>(p); });
    // A list with even one point left is kept as it is. Only when none is left is the scene
    // searched again.
    if (!anyLeft) CollectPoints();
    // Makes the next roadside frame start with a Reset instead of going on from an old spot.
    m_onRoadside = false;
}

Transform* CameraCinematic::Closest(const std::vector<Ref<Transform>>& points, const glm::vec3& to) {
    Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Transform>& point : points) {
        if (!point) continue;
        const glm::vec3 d = point->position() - to;
        // Squared distances order the points just as well and save a square root.
        const float squared = glm::dot(d, d);
        if (squared < bestDistance) {
            best = point.get();
            bestDistance = squared;
        }
    }
    return best;
}

void CameraCinematic::Update(Transform& rig, Transform* player, const glm::vec3& offset) {
    Transform* watched = centerView ? centerView.get() : player;
    if (!watched) return;
    closestPosition = Closest(cameraPositions, watched->position());
    if (closestPosition && glm::distance(closestPosition->position(), watched->position()) > reach) {
        closestPosition = nullptr;
    }
    if (closestPosition) {
        m_onRoadside = false;
        rig.SetPosition(closestPosition->position());
        rig.LookAt(watched->position());
    } else {
        // Reset runs only on the first frame of a roadside stretch, so the flag has to be tested
        // before it is set.
        if (!m_onRoadside) m_roadside.Reset(rig, watched, offset);
        m_onRoadside = true;
        m_roadside.Update(rig, watched, offset);
    }
    Zoom(glm::length(watched->position() - rig.position()));
}

void CameraCinematic::Zoom(float distance) {
    if (!m_camera) return;
    // At 140 units nearness is 0.5 and the wanted view 47.5 degrees; far away it tends to 55. A
    // distance of 0 counts as fully near, which avoids the division.
    const float nearness = distance > 0.0f ? std::min(kCloseRange / distance, 1.0f) : 1.0f;
    const float wanted = 55.0f - 15.0f * nearness;
    m_camera->fieldOfView += (wanted - m_camera->fieldOfView) * maths::Clamp01(Time::unscaledDeltaTime());
}

}  // namespace ic
