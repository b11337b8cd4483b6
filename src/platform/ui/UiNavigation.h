#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/MoveDirection.h"
#include "platform/ui/UiRect.h"

namespace ic {

class Canvas;
class SceneObject;
class Selectable;

// A widget that keyboard and gamepad navigation may select, where it is on screen.
struct NavigationTarget {
    Selectable* selectable = nullptr;
    UiRect rect;    // screen pixels
    int layer = 0;  // its root canvas's place in drawing order: higher is on top
};

namespace ui_navigation {

// The object that takes a touch at a screen point, or none.
using TouchTaker = std::function<SceneObject*(glm::vec2)>;

// The widgets navigation may reach, in hierarchy order with the canvases in
// drawing order: active, enabled and interactable, not faded out, and on
// screen where a touch would reach them. A panel that takes touches over the
// others therefore keeps navigation inside it, and what a mask clips away is
// out of reach.
std::vector<NavigationTarget> Reachable(const std::vector<Canvas*>& canvases, glm::vec2 screenSize,
                                        const TouchTaker& touchTaker);
// Every active, enabled widget under the canvases, reachable or not.
std::vector<Selectable*> Enabled(const std::vector<Canvas*>& canvases);

const NavigationTarget* Find(const Selectable* selectable, const std::vector<NavigationTarget>& targets);
// The nearest target that way from a rectangle, preferring ones in line with
// it; none when nothing lies that way.
const NavigationTarget* InDirection(const UiRect& from, MoveDirection direction,
                                    const std::vector<NavigationTarget>& targets);
// The target `step` places on from this selectable's, round the ends; without
// it among the targets, the first (or, stepping back, the last).
const NavigationTarget* InOrder(const Selectable* from, int step, const std::vector<NavigationTarget>& targets);
// The first target of the topmost canvas that has any.
const NavigationTarget* FirstOnTop(const std::vector<NavigationTarget>& targets);

}  // namespace ui_navigation
}  // namespace ic
