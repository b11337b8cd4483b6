/*
 * Reads the saved scheme once, in Awake, and switches the two control objects by it, so at most
 * one is switched on. A scheme saved later has no effect on this instance. Unset references are
 * skipped.
 */
#include "driving/ControllerManager.h"

#include "driving/ControlScheme.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"

namespace ic {

IC_REGISTER_COMPONENT(ControllerManager);

void ControllerManager::Fields(FieldVisitor& f) {
    f("SteeringWheel", SteeringWheel);
    f("Arrows", Arrows);
}

void ControllerManager::Awake() {
    const ControlScheme scheme = SavedControlScheme();
    if (SceneObject* wheel = SteeringWheel.get()) wheel->SetActive(scheme == ControlScheme::Steer);
    if (SceneObject* arrows = Arrows.get()) arrows->SetActive(scheme == ControlScheme::Arrow);
}

}  // namespace ic
