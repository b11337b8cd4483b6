#pragma once

#include <chrono>

namespace ic {

// Where the engine gets each frame's length (unscaled seconds).
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double NextFrameDelta() = 0;
};

class RealFrameClock : public FrameClock {
public:
    double NextFrameDelta() override {
        auto now = std::chrono::steady_clock::now();
        double delta = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
        started_ = true;
        last_ = now;
        return delta;
    }

private:
    bool started_ = false;
    std::chrono::steady_clock::time_point last_;
};

// Every frame lasts the same: tests and benchmarks are deterministic with it.
class FixedFrameClock : public FrameClock {
public:
    explicit FixedFrameClock(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}
    double NextFrameDelta() override { return frameSeconds_; }
    void SetFrameSeconds(double seconds) { frameSeconds_ = seconds; }

private:
    double frameSeconds_;
};

}  // namespace ic
