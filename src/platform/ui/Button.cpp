/*
 * Turns left clicks and submits into onClick, both behind the same gate: active, enabled and
 * interactable. The check runs at the event, so a button disabled mid-press stays silent.
 */
#include "platform/ui/Button.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/PointerEventData.h"

namespace ic {

IC_REGISTER_COMPONENT(Button);

void Button::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("onClick", onClick);
}

void Button::OnPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnSubmit() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace ic
