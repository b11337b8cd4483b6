/*
 * Steers a vehicle along a list of points by writing steering, throttle and brake into GameInput,
 * and builds such a list from the GPS graph. Each call to Drive moves the index past points
 * already close, aims at the next one and sets all three controls afresh. The index only grows, so
 * a driver runs its route once.
 */
#include "scenes/TestDriver.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "driving/GameInput.h"
#include "navigation/GPSManager.h"
#include "navigation/GPSNode.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/VehicleController.h"

namespace ic::test {
namespace {

// Also the distance at which a point counts as reached, so the route ends this far before its last
// point.
constexpr float kLookAhead = 14.0f;
constexpr float kFullLockAngle = 0.5f;  // radians off the aim for full steering

// Height is ignored, so hills do not affect the steering. Facing +z with the target towards +x,
// cross is 1 and dot is 0, which gives +pi/2: a right turn.
float SignedAngleXZ(const glm::vec3& from, const glm::vec3& to) {
    const float cross = from.z * to.x - from.x * to.z;  // positive when `to` lies to the right
    const float dot = from.x * to.x + from.z * to.z;
    return std::atan2(cross, dot);
}

}  // namespace

TestDriver::TestDriver(SceneObject& vehicle, std::vector<glm::vec3> route, float cruiseSpeed)
    : vehicle_(vehicle), route_(std::move(route)), cruiseSpeed_(cruiseSpeed) {}

bool TestDriver::Drive() {
    // One call may pass several points when they lie close together.
    const glm::vec3 position = vehicle_.transform().position();
    while (next_ < route_.size() && glm::distance(position, route_[next_]) < kLookAhead) ++next_;
    if (next_ >= route_.size()) {
        Stop();
        return false;
    }
    const glm::vec3 forward = vehicle_.transform().forward();
    const float angle = SignedAngleXZ(forward, route_[next_] - position);
    // An angle of 0.25 gives half steering; beyond 0.5 either way it stays at full lock.
    GameInput::VehicleSteer(std::clamp(angle / kFullLockAngle, -1.0f, 1.0f));
    const VehicleController* controller = vehicle_.GetComponent<VehicleController>();
    const float speed = controller ? controller->speed() : 0.0f;
    // With a cruise speed of 16, an aim more than 0.35 radians off asks for 8.
    const float wanted = cruiseSpeed_ * (std::abs(angle) > 0.35f ? 0.5f : 1.0f);
    GameInput::VehicleAccel(speed < wanted ? 1.0f : 0.0f);
    // Between wanted and wanted + 3 neither pedal is pressed, so the car coasts instead of
    // switching between the two.
    GameInput::VehicleBrake(speed > wanted + 3.0f ? 1.0f : 0.0f);
    return true;
}

void TestDriver::Stop() {
    GameInput::VehicleSteer(0.0f);
    GameInput::VehicleAccel(0.0f);
    GameInput::VehicleBrake(1.0f);
}

// Comes back empty when there is no GPS manager or no path.
std::vector<glm::vec3> GpsRoute(const glm::vec3& from, const glm::vec3& to) {
    std::vector<glm::vec3> points;
    GPSManager* gps = GPSManager::Instance;
    if (!gps) return points;
    const auto path = GPSManager::FindPath(gps->GetNearestNode(from), gps->GetNearestNode(to));
    if (!path) return points;
    for (const GPSNode* node : *path) points.push_back(node->position());
    return points;
}

}  // namespace ic::test
