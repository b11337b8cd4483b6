/*
 * Works out how a widget looks from what pointers and focus are doing. The handlers record pointer
 * ids in two sets, and currentState() derives the state afresh from those sets, interactability
 * and focus. Update() compares that with the state last shown and starts a colour fade when they
 * differ, so no handler touches the graphic itself.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/FieldVisitor.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace ic {

void Selectable::ColorBlock::Fields(FieldVisitor& f) {
    f("normalColor", normalColor);
    f("highlightedColor", highlightedColor);
    f("pressedColor", pressedColor);
    f("disabledColor", disabledColor);
    f("colorMultiplier", colorMultiplier);
    f("fadeDuration", fadeDuration);
}

void Selectable::Fields(FieldVisitor& f) {
    f("interactable", interactable);
    f("transition", transition);
    f("colors", colors);
    f("targetGraphic", targetGraphic);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ShowState(currentState(), true); }

// Forgetting the pointers here keeps an up or exit that never arrives while disabled from leaving
// the widget pressed or highlighted when it is enabled again.
void Selectable::OnDisable() {
    pressedBy_.clear();
    inside_.clear();
    ShowState(State::Normal, true);
}

void Selectable::Update() {
    const State state = currentState();
    if (state != shown_) ShowState(state, false);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectOn(sceneObject()).interactable; }

Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    bool pressedInside = false;
    // The same pointer must be both down and inside. If pointer 1 is held but has slid off while
    // pointer 2 hovers, the result is Highlighted, not Pressed.
    for (int id : pressedBy_) pressedInside = pressedInside || inside_.contains(id);
    if (pressedInside) return State::Pressed;
    return inside_.empty() && !HasFocus() ? State::Normal : State::Highlighted;
}

bool Selectable::HasFocus() const {
    const EventSystem* events = EventSystem::current();
    return events && events->selectionShown() && events->currentSelectedGameObject() == &sceneObject();
}

void Selectable::ShowState(State state, bool instant) {
    // Recorded even when there is no graphic to tint; otherwise Update() would see a difference
    // and call this again each frame.
    shown_ = state;
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    Color tint = colors.normalColor;
    switch (state) {
        case State::Normal:
            tint = colors.normalColor;
            break;
        case State::Highlighted:
            tint = colors.highlightedColor;
            break;
        case State::Pressed:
            tint = colors.pressedColor;
            break;
        case State::Disabled:
            tint = colors.disabledColor;
            break;
    }
    // The multiplier scales alpha as well as the colour channels.
    const float m = colors.colorMultiplier;
    g->CrossFadeColor({tint.r * m, tint.g * m, tint.b * m, tint.a * m}, instant ? 0.0f : colors.fadeDuration, true);
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (event.button == PointerButton::Left && IsInteractable()) pressedBy_.insert(event.pointerId);
}

void Selectable::OnPointerUp(PointerEventData& event) { pressedBy_.erase(event.pointerId); }

void Selectable::OnPointerEnter(PointerEventData& event) { inside_.insert(event.pointerId); }

void Selectable::OnPointerExit(PointerEventData& event) { inside_.erase(event.pointerId); }

bool Selectable::OnMove(MoveDirection) { return false; }

void Selectable::OnSubmit() {}

bool Selectable::OnCancel() { return false; }

}  // namespace ic
