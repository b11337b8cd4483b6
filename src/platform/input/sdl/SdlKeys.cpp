/*
 * Translates SDL's key and controller button codes into the game's own through two stateless
 * functions. Letters, the digits 1 to 9 and F1 to F12 are consecutive in SDL and are mapped by
 * their distance from the first of the run; the remaining keys and the buttons are listed one by
 * one. Codes without a counterpart give KeyCode::None or -1 instead of failing.
 */
#include "platform/input/sdl/SdlKeys.h"

namespace ic {
namespace {

// Steps through KeyCode by number, so each run it serves must stay consecutive and in the same
// order in that enum. SDL_SCANCODE_C, for example, is 2 past A and so gives the KeyCode 2 past
// KeyCode::A.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

}  // namespace

KeyCode KeyFromScancode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return Offset(KeyCode::A, scancode - SDL_SCANCODE_A);
    // SDL orders the digit row 1..9, 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return Offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
    }
    // F13 and above lie outside this run and end up as None.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
        return Offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
    }
    switch (scancode) {
        // SDL places 0 after 9, so the digit run above, which starts at Alpha1, cannot cover it.
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_COMMA: return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD: return KeyCode::Period;
        // Kept apart from Return, so code that accepts either must check both.
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        default: return KeyCode::None;
    }
}

// A plain cast would be wrong, because SDL numbers the middle buttons differently: its left
// shoulder is 9 and becomes 4 here, while its back button is 4 and becomes 6.
int GamepadButtonNumber(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return 0;
        case SDL_CONTROLLER_BUTTON_B: return 1;
        case SDL_CONTROLLER_BUTTON_X: return 2;
        case SDL_CONTROLLER_BUTTON_Y: return 3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
        case SDL_CONTROLLER_BUTTON_BACK: return 6;
        case SDL_CONTROLLER_BUTTON_START: return 7;
        case SDL_CONTROLLER_BUTTON_GUIDE: return 8;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 9;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 10;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return 11;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 12;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 13;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 14;
        case SDL_CONTROLLER_BUTTON_MISC1: return 15;
        case SDL_CONTROLLER_BUTTON_PADDLE1: return 16;
        case SDL_CONTROLLER_BUTTON_PADDLE2: return 17;
        case SDL_CONTROLLER_BUTTON_PADDLE3: return 18;
        case SDL_CONTROLLER_BUTTON_PADDLE4: return 19;
        // Reached by SDL's invalid button and by buttons not listed, such as a touchpad press.
        default: return -1;
    }
}

}  // namespace ic
