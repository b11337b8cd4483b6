/*
 * Drives coroutines on a component through engine frames and checks when each resumes, stops or
 * fails. StartRoutine runs a body up to its first wait; after that, Step advances frames and the
 * routine continues when its wait is over. The bodies append to a list of steps, so the order of
 * the entries is the evidence the tests compare. The fixture's log and engine show the errors and
 * the number of routines left.
 */
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

class Runner : public Component {
    IC_COMPONENT(Runner)
public:
    std::vector<std::string> steps;

    Routine Scaled(float seconds) {
        steps.push_back("scaled start");
        co_await WaitSeconds(seconds);
        steps.push_back("scaled done");
    }
    Routine Realtime(float seconds) {
        co_await WaitRealtime(seconds);
        steps.push_back("realtime done");
    }
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            co_await NextFrame();
            steps.push_back("frame " + std::to_string(Time::frameCount()));
        }
    }
    Routine Inner() {
        steps.push_back("inner start");
        co_await NextFrame();
        steps.push_back("inner end");
    }
    Routine Outer() {
        steps.push_back("outer start");
        co_await Inner();
        steps.push_back("outer end");
    }
    // The coroutine keeps the pointer, not the value, so the caller's flag must outlive the
    // routine; that is also how a later change becomes visible.
    Routine Until(const bool* flag) {
        co_await WaitUntil([flag] { return *flag; });
        steps.push_back("until done");
    }
    Routine AtEndOfFrame() {
        co_await EndOfFrame();
        steps.push_back("end of frame " + std::to_string(Time::frameCount()));
    }
    // Stopping does not cut the body short: it runs on to its next co_await, so "after stop" is
    // recorded and "never" is not.
    Routine StopsItself() {
        co_await NextFrame();
        StopAllRoutines();
        steps.push_back("after stop");
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
};
IC_REGISTER_COMPONENT(Runner);

class Routines : public test::EngineFixture {
protected:
    // Returns a reference to a component that belongs to its scene object, so it is valid only
    // until that object is destroyed.
    Runner& Make() { return *SceneObject::Create("R")->AddComponent<Runner>(); }
    bool Saw(const Runner& r, const std::string& step) const {
        return std::find(r.steps.begin(), r.steps.end(), step) != r.steps.end();
    }
};

TEST_F(Routines, StartRunsToTheFirstWaitAtOnce) {
    Runner& r = Make();
    r.StartRoutine(r.Scaled(1));
    EXPECT_EQ(r.steps, (std::vector<std::string>{"scaled start"}));
}

TEST_F(Routines, ScaledWaitsFreezeAtTimeScaleZeroWhileRealtimeWaitsRunOn) {
    Runner& r = Make();
    r.StartRoutine(r.Scaled(0.5f));
    r.StartRoutine(r.Realtime(0.5f));
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_TRUE(Saw(r, "realtime done"));
    EXPECT_FALSE(Saw(r, "scaled done"));
    Time::SetTimeScale(1);
    // Only scaled time counts here. With frames of 1/60 s, 29 of them make 0.483 s, short of 0.5,
    // and 31 make 0.517 s; skipping the check at exactly 30 leaves room for rounding. The 60
    // frames at scale zero must add nothing.
    Step(29);
    EXPECT_FALSE(Saw(r, "scaled done"));
    Step(2);
    EXPECT_TRUE(Saw(r, "scaled done"));
}

TEST_F(Routines, NextFrameResumesOncePerFrame) {
    Runner& r = Make();
    // Uses up frame 1, so the first resume falls in frame 2. Step(5) runs past frame 4 to show
    // that nothing follows the third resume.
    Step();
    r.StartRoutine(r.Frames(3));
    Step(5);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"frame 2", "frame 3", "frame 4"}));
}

TEST_F(Routines, AwaitingARoutineRunsItNested) {
    Runner& r = Make();
    r.StartRoutine(r.Outer());
    EXPECT_EQ(r.steps, (std::vector<std::string>{"outer start", "inner start"}));
    Step();
    // The outer body continues in the same frame in which the inner one ends, so a single Step
    // yields both entries.
    EXPECT_EQ(r.steps, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(Routines, WaitUntilChecksEachFrame) {
    Runner& r = Make();
    bool flag = false;
    r.StartRoutine(r.Until(&flag));
    Step(3);
    EXPECT_FALSE(Saw(r, "until done"));
    flag = true;
    Step();
    EXPECT_TRUE(Saw(r, "until done"));
}

TEST_F(Routines, EndOfFrameResumesInTheSameFrame) {
    Runner& r = Make();
    Step();
    // Started between frames 1 and 2, it must resume within the next Step, at the end of frame 2,
    // without waiting a frame longer.
    r.StartRoutine(r.AtEndOfFrame());
    Step();
    EXPECT_EQ(r.steps, (std::vector<std::string>{"end of frame 2"}));
}

TEST_F(Routines, StopOneStopAllAndStopFromInside) {
    Runner& r = Make();
    RoutineHandle a = r.StartRoutine(r.Frames(10));
    RoutineHandle b = r.StartRoutine(r.Scaled(0.1f));
    EXPECT_TRUE(r.IsRunning(a));
    r.StopRoutine(a);
    EXPECT_FALSE(r.IsRunning(a));
    EXPECT_TRUE(r.IsRunning(b));
    r.StopAllRoutines();
    EXPECT_FALSE(r.IsRunning(b));
    Step(20);
    // Frames records nothing before its first wait, so the only entry is the one Scaled made on
    // starting. Twenty frames would have given both routines time to add more.
    EXPECT_EQ(r.steps, (std::vector<std::string>{"scaled start"}));

    r.steps.clear();
    r.StartRoutine(r.StopsItself());
    Step(3);
    EXPECT_EQ(r.steps, (std::vector<std::string>{"after stop"}));
}

TEST_F(Routines, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
    Runner& r = Make();
    RoutineHandle h = r.StartRoutine(r.Frames(10));
    Step();
    r.sceneObject().SetActive(false);
    EXPECT_FALSE(r.IsRunning(h));
    r.sceneObject().SetActive(true);
    Step(3);
    // Only the frame before deactivation was recorded: activating the object again does not revive
    // a stopped routine.
    EXPECT_EQ(r.steps.size(), 1u);

    Runner& other = Make();
    other.StartRoutine(other.Frames(10));
    Destroy(&other.sceneObject());
    Step(3);
    // The engine has to let go of the routines themselves, for the deactivated object as well as
    // the destroyed one.
    EXPECT_EQ(engine_->Routines().size(), 0u);
}

TEST_F(Routines, AnInactiveObjectCannotStartOne) {
    Runner& r = Make();
    r.sceneObject().SetActive(false);
    // The refusal is an empty handle that tests as false, plus a log entry, rather than an
    // exception.
    EXPECT_FALSE(r.StartRoutine(r.Frames(1)));
    EXPECT_TRUE(log_.ContainsText("Routine not started"));
}

TEST_F(Routines, AnExceptionEndsTheRoutineWithAnError) {
    Runner& r = Make();
    RoutineHandle h = r.StartRoutine(r.Throws());
    // The exception must not leave Step. It ends this routine and is logged with the object's
    // name, the component's name and the message.
    Step();
    EXPECT_FALSE(r.IsRunning(h));
    EXPECT_TRUE(log_.ContainsText("Exception in routine of R/Runner: broken"));
}

}  // namespace
}  // namespace ic
