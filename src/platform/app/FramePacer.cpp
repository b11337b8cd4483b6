/*
 * Keeps a running deadline that moves on by one period a call, so small delays do not add up.
 */
#include "platform/app/FramePacer.h"

namespace ic {

FramePacer::Clock::time_point FramePacer::NextFrameStart(int framesPerSecond, Clock::time_point now) {
    if (framesPerSecond < 1) {
        next_.reset();
        return now;
    }
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
    if (!next_) {
        next_ = now + period;
    } else {
        *next_ += period;
        // At 50 frames a second the period is 20 ms: a deadline 15 ms past is kept, one 25 ms past
        // becomes now.
        if (*next_ + period < now) next_ = now;
    }
    return *next_;
}

}  // namespace ic
