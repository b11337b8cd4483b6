#pragma once

#include <cstdint>

#include "platform/core/HubRegistry.h"

namespace ic {

// The global clock. The engine advances it; everyone reads it. Inside a fixed
// step, deltaTime() is the step length.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // Most a single frame may count for, in seconds: a stall does not fast-forward the game.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static float timeScale() { return timeScale_; }
    // Negative scales are treated as 0.
    static void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    static int64_t frameCount() { return frameCount_; }
    // Scaled seconds since start (the fixed-step time inside a fixed step).
    static double time() { return inFixedStep_ ? fixedTime_ : time_; }
    static double fixedTime() { return fixedTime_; }
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return unscaledTime_; }
    static bool inFixedTimeStep() { return inFixedStep_; }

private:
    friend class Engine;

    // The clock as it stands before an engine's first frame.
    struct Clock {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        float fixedDeltaTime = kFixedDeltaTime;
        float timeScale = 1;
        int64_t frameCount = 0;
        double time = 0;
        double fixedTime = 0;
        double unscaledTime = 0;
        bool inFixedStep = false;
    };
    static Clock clock_;
    static const HubRegistry::Registrar registered_;

    // The engine advances the clock through these.
    static float& deltaTime_;
    static float& unscaledDeltaTime_;
    static float& fixedDeltaTime_;
    static float& timeScale_;
    static int64_t& frameCount_;
    static double& time_;
    static double& fixedTime_;
    static double& unscaledTime_;
    static bool& inFixedStep_;
};

}  // namespace ic
