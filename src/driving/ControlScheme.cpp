/*
 * Maps the saved text to a steering scheme by exact comparison, so "arrow" in small letters gives
 * the wheel too.
 */
#include "driving/ControlScheme.h"

#include "platform/core/Prefs.h"

namespace ic {

ControlScheme ParseControlScheme(const std::string& saved) {
    if (saved == "Arrow") return ControlScheme::Arrow;
    if (saved == "Tilt") return ControlScheme::Tilt;
    return ControlScheme::Steer;
}

ControlScheme SavedControlScheme() { return ParseControlScheme(Prefs::GetString("Controller", "")); }

}  // namespace ic
