#pragma once

#include <string>

namespace ic {

// How the player steers, saved as the "Controller" setting: the on-screen
// wheel, the left/right arrow buttons, or tilting the device.
enum class ControlScheme { Steer, Arrow, Tilt };

// A missing setting or an unknown text is the wheel.
ControlScheme ParseControlScheme(const std::string& saved);
ControlScheme SavedControlScheme();

}  // namespace ic
