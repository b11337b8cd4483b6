#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiAction.h"

namespace ic {

// The look buttons: while one is held the object this sits on turns 2 degrees
// a frame about its own up axis, 40 degrees at most; let go, it turns back
// until it looks straight ahead again. Presses are not exclusive: pressing
// again while a turn runs starts another beside it.
class CameraRotate : public Component, public IUiActionTarget {
    IC_COMPONENT(CameraRotate)
public:
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;

    void KeKanan();
    void KeKiri();
    void NoKanan();
    void NoKiri();
    // Stops every turn and faces straight ahead (the view that used it is left).
    void Straighten();

    bool rotating() const { return isRotating; }

private:
    // True turns away, false turns back.
    Routine KeKanan(bool isLeft);
    Routine KeKiri(bool isLeft);
    Routine TurnAway(float degreesPerFrame);
    Routine TurnBack(float degreesPerFrame);

    bool isRotating = false;
};

}  // namespace ic
