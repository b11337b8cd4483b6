#pragma once

#include <set>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/MoveDirection.h"

namespace ic {

class Graphic;

// Base of the widgets a player works (buttons, toggles, sliders, dropdowns):
// the interactable switch, which enclosing groups can veto, and the colour
// tint of the target graphic for normal, highlighted, pressed and disabled.
// Highlighted is a pointer over it, or the keyboard and gamepad focus on it
// (the event system's selection once a navigation key has shown it).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    struct ColorBlock {
        Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
        Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
        void Fields(FieldVisitor& f);
    };

    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // the graphic on the same object when not set

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // interactable, and every enclosing group lets it be worked.
    bool IsInteractable() const;
    State currentState() const;

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    // Keyboard and gamepad navigation, sent to the selected widget.
    // True when the widget takes the move itself (a slider along its track);
    // false lets the selection move on.
    virtual bool OnMove(MoveDirection direction);
    // Return, keypad Enter or pad A: what a click does.
    virtual void OnSubmit();
    // Escape or pad B, sent to every widget: closes what it has open; false
    // when nothing was.
    virtual bool OnCancel();

private:
    bool HasFocus() const;
    void ShowState(State state, bool instant);

    std::set<int> pressedBy_;  // pointers that went down on it and are still down
    std::set<int> inside_;     // pointers over it
    State shown_ = State::Normal;
};

template <>
struct FieldEnum<Selectable::Transition>
    : FieldEnumRange<Selectable::Transition::None, Selectable::Transition::ColorTint> {};

}  // namespace ic
