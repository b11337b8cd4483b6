#pragma once

#include <functional>
#include <optional>

#include "platform/render/UiDrawList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRect.h"

namespace ic {

class Canvas;
class Graphic;

// What the objects above a graphic add up to.
struct UiWalkState {
    CanvasGroup::Effect group;
    std::optional<UiRect> clip;  // screen pixels; none: not clipped
    UiShapeMask shape;           // the innermost shaped mask's cut
    bool drawn = true;           // false for a mask's own graphic that it hides
};

// Goes through a root canvas in draw order (parents before children, children
// in order), laying each rectangle out on the way, and visits every enabled
// graphic of an active object. Masks clip the objects under them; a subtree
// clipped away entirely is not visited.
void WalkCanvas(Canvas& root, const std::function<void(Graphic&, const UiWalkState&)>& visit);

}  // namespace ic
