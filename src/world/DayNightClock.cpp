/*
 * Steps an hour of day forward and prints it, keeping no state of its own.
 */
#include "world/DayNightClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ic {

float DayNightClock::Advance(float hour, float seconds, float cycleMinutes) {
    const float cycle = std::max(cycleMinutes * 60.0f, 0.1f);
    const float speed = hour < 5.0f || hour >= 18.0f ? kNightSpeed : 1.0f;
    // With a 5 minute cycle, one second adds 24 / 300 = 0.08 hours by day and 0.24 by night.
    const float next = hour + speed * (seconds / cycle) * 24.0f;
    return next >= 24.0f ? 0.0f : next;
}

std::string DayNightClock::Format(float hour) {
    const float h = std::floor(hour);
    const float m = std::floor((hour - h) * 60.0f);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(h), static_cast<int>(m));
    return text;
}

}  // namespace ic
