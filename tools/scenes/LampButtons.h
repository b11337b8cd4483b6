#pragma once

namespace ic {
class GameManager;
class Transform;
}  // namespace ic

namespace ic::author {

// The lamp, signal, hazard, high-beam and horn buttons of the driving screen.
void AddLampButtons(Transform& controlPanel, GameManager& manager);

}  // namespace ic::author
