/*
 * Holds an on/off value that a click or a submit flips, with an optional group that can overrule
 * the change. Both inputs pass through Set, which stores the value, lets the group respond, fades
 * the mark and then raises the event. Enabling registers the toggle with its group and disabling
 * takes it out.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace ic {

IC_REGISTER_COMPONENT(Toggle);

namespace {
constexpr float kMarkFadeSeconds = 0.1f;
}

void Toggle::Fields(FieldVisitor& f) {
    Selectable::Fields(f);
    f("isOn", isOn_);
    f("graphic", graphic);
    f("group", group_);
    f("onValueChanged", onValueChanged);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) group_->Register(*this);
    ShowMark(true);
}

void Toggle::OnDisable() {
    if (group_) group_->Unregister(*this);
    Selectable::OnDisable();
}

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group while group_ still points to it.
    if (group_ && isActiveAndEnabled()) group_->Unregister(*this);
    group_ = group;
    if (group_ && isActiveAndEnabled()) {
        group_->Register(*this);
        if (isOn_) group_->NotifyToggleOn(*this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    const bool before = isOn_;
    if (before == on) return;
    // Stored before the group is asked, so AnyTogglesOn reports only on the other toggles. Turning
    // off the last lit one with allowSwitchOff false finds none, so it goes back on, equals before
    // and raises no event.
    isOn_ = on;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // A group that may not be left empty keeps its last toggle on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    ShowMark(false);
    if (notify && isOn_ != before) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark(bool instant) {
    if (Graphic* mark = graphic.get())
        mark->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : kMarkFadeSeconds, true);
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnSubmit() {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace ic
