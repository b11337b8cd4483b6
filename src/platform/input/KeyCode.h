#pragma once

namespace ic {

// Keys by what they mean, independent of the window system. Gamepad buttons
// are keys too: JoystickButton0.. for any pad, Joystick1Button0.. for pad 1, and so on.
enum class KeyCode : int {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    PageUp, PageDown, Home, End, Minus, Equals, Comma, Period, KeypadEnter,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    JoystickButton0,
    Joystick1Button0 = JoystickButton0 + 20,
    Joystick2Button0 = Joystick1Button0 + 20,
    Joystick3Button0 = Joystick2Button0 + 20,
    Joystick4Button0 = Joystick3Button0 + 20,
    Count = Joystick4Button0 + 20,
};

// Buttons per gamepad in the key table.
constexpr int kGamepadButtons = 20;
constexpr int kMaxGamepads = 4;

}  // namespace ic
