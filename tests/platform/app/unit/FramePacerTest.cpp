#include <chrono>

#include <gtest/gtest.h>

#include "platform/app/FramePacer.h"

namespace ic::test {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

TEST(FramePacer, SpacesFramesEvenlyWithoutDrift) {
    FramePacer pacer;
    const Clock::time_point start{};
    Clock::time_point next = pacer.NextFrameStart(30, start);
    EXPECT_NEAR(Milliseconds(next - start), 1000.0 / 30, 0.01);
    // Frames that end at different moments still start on the schedule.
    for (int frame = 2; frame <= 30; ++frame) {
        const Clock::time_point frameEnd = next + (frame % 2 ? 5ms : 20ms);
        next = pacer.NextFrameStart(30, frameEnd);
        EXPECT_NEAR(Milliseconds(next - start), frame * 1000.0 / 30, 0.01) << frame;
    }
}

TEST(FramePacer, MakesUpALateFrameButNotAStall) {
    FramePacer pacer;
    const Clock::time_point start{};
    const Clock::time_point first = pacer.NextFrameStart(50, start);  // 20 ms
    // Ends at 50 ms, less than a frame behind: the next starts at once, on the schedule (40 ms).
    EXPECT_NEAR(Milliseconds(pacer.NextFrameStart(50, first + 30ms) - start), 40.0, 0.01);
    // A stall: one frame at once, then a fresh schedule from there, no burst of frames.
    const Clock::time_point afterStall = start + 2s;
    EXPECT_EQ(pacer.NextFrameStart(50, afterStall), afterStall);
    EXPECT_NEAR(Milliseconds(pacer.NextFrameStart(50, afterStall + 1ms) - afterStall), 20.0, 0.01);
}

TEST(FramePacer, NoTargetMeansNoWait) {
    FramePacer pacer;
    const Clock::time_point now = Clock::time_point{} + 5s;
    EXPECT_EQ(pacer.NextFrameStart(-1, now), now);
    EXPECT_EQ(pacer.NextFrameStart(0, now), now);
    // Pacing that resumes later starts from then, not from an old schedule.
    pacer.NextFrameStart(60, now);
    pacer.NextFrameStart(-1, now + 1ms);
    EXPECT_NEAR(Milliseconds(pacer.NextFrameStart(10, now + 2ms) - now), 102.0, 0.01);
}

}  // namespace
}  // namespace ic::test
