/*
 * Holds the single clock record and ties each reference the engine writes through to one of its
 * fields; a reset assigns the record in place, so the references stay bound.
 */
#include "platform/core/Time.h"

namespace ic {

Time::Clock Time::clock_;
const HubRegistry::Registrar Time::registered_{[] { clock_ = Clock{}; }};

float& Time::deltaTime_ = clock_.deltaTime;
float& Time::unscaledDeltaTime_ = clock_.unscaledDeltaTime;
float& Time::fixedDeltaTime_ = clock_.fixedDeltaTime;
float& Time::timeScale_ = clock_.timeScale;
int64_t& Time::frameCount_ = clock_.frameCount;
double& Time::time_ = clock_.time;
double& Time::fixedTime_ = clock_.fixedTime;
double& Time::unscaledTime_ = clock_.unscaledTime;
bool& Time::inFixedStep_ = clock_.inFixedStep;

}  // namespace ic
