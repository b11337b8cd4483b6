#pragma once

namespace ic {
class DayNightManager;
class SceneObject;
class Transform;
}  // namespace ic

namespace ic::author {

// The driving scene's clock: the manager turning the sun, its clock label on
// the screen and the saved play mode's start hour.
DayNightManager& AddDayNight(Transform& screen, SceneObject& sun);

}  // namespace ic::author
