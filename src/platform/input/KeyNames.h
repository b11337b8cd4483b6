#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/KeyCode.h"

namespace ic {

// The names Input::GetKey(name) accepts, all lower case: "a".."z", "0".."9",
// "space", "return", "escape", "backspace", "tab", "delete", "left shift",
// "right shift", "left ctrl", "right ctrl", "left alt", "right alt", "up",
// "down", "left", "right", "page up", "page down", "home", "end", "-", "=",
// ",", ".", "keypad enter", "f1".."f12", "joystick button 0".."joystick button 19" (any pad)
// and "joystick 1 button 0".."joystick 4 button 19".
std::optional<KeyCode> KeyFromName(std::string_view name);
// The name of a key; empty for None and Count.
std::string KeyName(KeyCode key);

}  // namespace ic
