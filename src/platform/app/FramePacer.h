#pragma once

#include <chrono>
#include <optional>

namespace ic {

// Spaces frames evenly at a target rate. Frames that run a little late are
// made up on the next ones; after a stall of more than a frame the schedule
// starts afresh instead of racing to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // When the next frame may start, asked as the current one ends. A target
    // below 1 means no pacing: now.
    Clock::time_point NextFrameStart(int framesPerSecond, Clock::time_point now);

private:
    std::optional<Clock::time_point> next_;
};

}  // namespace ic
