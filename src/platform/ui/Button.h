#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace ic {

// Runs onClick when a press is let go on it, or on submit, while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
    IC_COMPONENT(Button)
public:
    UiEvent<> onClick;

    void Fields(FieldVisitor& f) override;
    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit() override;
};

}  // namespace ic
