#pragma once

namespace ic {
class GameManager;
class Transform;
}  // namespace ic

namespace ic::author {

// The driving screen's steering wheel or arrows, pedals, handbrake, D/R selector and
// gauges, under the screen's control panel, and the desktop bindings beside them.
void AddDrivingControls(Transform& controlPanel, GameManager& manager);

}  // namespace ic::author
