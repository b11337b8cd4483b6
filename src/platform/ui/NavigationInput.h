#pragma once

#include <optional>

#include "platform/ui/MoveDirection.h"

namespace ic {

// What the keyboard and the gamepads ask of the UI in one frame.
struct NavigationRequest {
    std::optional<MoveDirection> move;
    int tab = 0;  // 1 for Tab, -1 for Shift+Tab
    bool submit = false;
    bool cancel = false;

    bool any() const { return move || tab != 0 || submit || cancel; }
};

// Reads the input hub for UI navigation: arrows, the d-pad and the left stick
// of any pad move; Tab and Shift+Tab cycle; Return, keypad Enter and pad A
// submit; Escape and pad B cancel. A held direction moves once at once, again
// after kRepeatDelay, then every kRepeatInterval while it stays held.
class NavigationInput {
public:
    static constexpr double kRepeatDelay = 0.4;
    static constexpr double kRepeatInterval = 0.1;
    // How far a stick must lean before it counts as a direction.
    static constexpr float kStickThreshold = 0.5f;

    // Once a frame, with the unscaled clock (menus work while the game is paused).
    NavigationRequest Read(double now);

    // Hides this frame's cancel press from the game (which pauses on Escape).
    static void UseCancel();

private:
    std::optional<MoveDirection> held_;
    double nextRepeat_ = 0.0;
};

}  // namespace ic
