#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace ic {

class ToggleGroup;

// An on/off switch: a click or a submit flips it; `graphic` (a check mark) shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
    IC_COMPONENT(Toggle)
public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& event) override;
    void OnSubmit() override;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowMark(bool instant);

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace ic
