#pragma once

namespace ic {
class GameManager;
class Transform;
}  // namespace ic

namespace ic::author {

// The radar on the driving screen with the camera that films it from above,
// and a marker at each of the manager's cities; the manager hands both the vehicle.
void AddMinimap(Transform& screen, GameManager& manager);

}  // namespace ic::author
