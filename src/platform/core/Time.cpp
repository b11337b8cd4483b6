/*
 * Holds the clock's shared values and puts them back to their start: zero times and frame count,
 * scale 1, the default fixed step, and not inside a fixed step.
 */
#include "platform/core/Time.h"

namespace ic {

float Time::deltaTime_ = 0;
float Time::unscaledDeltaTime_ = 0;
float Time::fixedDeltaTime_ = Time::kFixedDeltaTime;
float Time::timeScale_ = 1;
int64_t Time::frameCount_ = 0;
double Time::time_ = 0;
double Time::fixedTime_ = 0;
double Time::unscaledTime_ = 0;
bool Time::inFixedStep_ = false;

void Time::Reset() {
    deltaTime_ = 0;
    unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = kFixedDeltaTime;
    timeScale_ = 1;
    frameCount_ = 0;
    time_ = 0;
    fixedTime_ = 0;
    unscaledTime_ = 0;
    inFixedStep_ = false;
}

}  // namespace ic
