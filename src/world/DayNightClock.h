#pragma once

#include <string>

namespace ic {

// The driving scene's clock: an hour of day in [0, 24).
class DayNightClock {
public:
    // Before 5:00 and from 18:00 the clock runs this many times faster.
    static constexpr float kNightSpeed = 3.0f;

    // The hour after `seconds` of scaled frame time, when a day at day speed
    // takes `cycleMinutes` (at least 0.1 s). Passing 24 wraps to exactly 0:
    // the overshoot is dropped.
    static float Advance(float hour, float seconds, float cycleMinutes);
    // "HH:MM", minutes rounded down: 9.5 is "09:30".
    static std::string Format(float hour);
};

}  // namespace ic
