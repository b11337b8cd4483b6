#pragma once

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include "platform/input/KeyCode.h"

namespace ic {

// The key at this physical position; None for keys the game has no code for.
KeyCode KeyFromScancode(SDL_Scancode scancode);

// A controller button's number in the JoystickButtonN keys, laid out as the
// common desktop pad layout (A 0, B 1, X 2, Y 3, shoulders 4 and 5, back 6,
// start 7, guide 8, stick presses 9 and 10, then the pad and extras); -1 when
// it has none.
int GamepadButtonNumber(SDL_GameControllerButton button);

}  // namespace ic
