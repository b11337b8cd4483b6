#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace ic {
class SceneObject;
}

namespace ic::test {

// Drives the player's vehicle along a line of points through the input hub, as a
// player holding the arrow buttons and pedals would (the game must use the
// "Arrow" control scheme): steers towards a point a little ahead, keeps to a
// cruising speed, slows for bends.
class TestDriver {
public:
    TestDriver(SceneObject& vehicle, std::vector<glm::vec3> route, float cruiseSpeed = 16.0f);

    // Call once a frame before stepping the game; false once the end of the route is reached.
    bool Drive();
    // Lets go of the controls and holds the brake.
    void Stop();
    size_t reached() const { return next_; }
    const std::vector<glm::vec3>& route() const { return route_; }

private:
    SceneObject& vehicle_;
    std::vector<glm::vec3> route_;
    float cruiseSpeed_;
    size_t next_ = 0;
};

// The GPS path's node positions from the node nearest `from` to the one nearest `to`.
std::vector<glm::vec3> GpsRoute(const glm::vec3& from, const glm::vec3& to);

}  // namespace ic::test
