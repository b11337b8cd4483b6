#pragma once

namespace ic {
class GameManager;
class Transform;
}  // namespace ic

namespace ic::author {

// The driving scene's camera rig holding the main camera, and its camera button on the screen.
void AddCameraRig(Transform& controlPanel, GameManager& manager);

}  // namespace ic::author
