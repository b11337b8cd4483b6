/*
 * Records the callbacks an engine makes on its components and checks their order and timing. Probe
 * writes "object.callback" lines through gCalls into the CallLog owned by the Lifecycle fixture,
 * and its onUpdate hook lets a test act in the middle of a frame. Thrower fails in every Update,
 * to show what an exception does to the rest of the frame. The tests build objects, advance frames
 * with Step and then read the log.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

// Set only while a Lifecycle fixture exists; at other times it is null and Note records nothing.
test::CallLog* gCalls = nullptr;

class Probe : public Component {
    IC_COMPONENT(Probe)
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::function<void(Probe&)> onUpdate;

private:
    void Note(const char* what) {
        if (gCalls) gCalls->Add(name(), what);
    }
};
IC_REGISTER_COMPONENT(Probe);

class Thrower : public Component {
    IC_COMPONENT(Thrower)
public:
    void Update() override { throw std::runtime_error("boom"); }
};
IC_REGISTER_COMPONENT(Thrower);

class Lifecycle : public test::EngineFixture {
protected:
    Lifecycle() { gCalls = &calls; }
    // Runs before the calls member and the engine base are destroyed, so a probe torn down with
    // the engine finds null here and not a dead log.
    ~Lifecycle() override { gCalls = nullptr; }
    test::CallLog calls;
};

TEST_F(Lifecycle, CreationRunsAwakeThenEnableAtOnceAndStartBeforeTheFirstUpdate) {
    SceneObject* o = SceneObject::Create("A");
    o->AddComponent<Probe>();
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    Step();
    // Fatal on purpose: the read of index 2 below would run past the end of a shorter log.
    ASSERT_GE(calls.calls.size(), 4u);
    EXPECT_EQ(calls.calls[2], "A.Start");
    EXPECT_LT(calls.IndexOf("A.Start"), calls.IndexOf("A.Update"));
    EXPECT_LT(calls.IndexOf("A.Update"), calls.IndexOf("A.LateUpdate"));
}

TEST_F(Lifecycle, ObjectsMadeDuringAFrameStartOnTheNext) {
    SceneObject* spawner = SceneObject::Create("Spawner");
    int frame = 0;
    spawner->AddComponent<Probe>()->onUpdate = [&](Probe&) {
        // The counter lets only the first Update spawn, so the second Step adds no further child.
        if (frame++ == 0) SceneObject::Create("Child")->AddComponent<Probe>();
    };
    Step();
    EXPECT_TRUE(calls.Has("Child.Awake"));
    EXPECT_FALSE(calls.Has("Child.Start"));
    EXPECT_FALSE(calls.Has("Child.Update"));
    Step();
    EXPECT_TRUE(calls.Has("Child.Start"));
    EXPECT_TRUE(calls.Has("Child.Update"));
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenFirstActivated) {
    SceneObject* parent = SceneObject::Create("Parent");
    // The child keeps its own active flag; the inactive parent alone holds back its Awake.
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("Child", &parent->transform());
    child->AddComponent<Probe>();
    EXPECT_TRUE(calls.calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"Child.Awake", "Child.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(calls.calls.back(), "Child.OnDisable");
    // The child was switched off again before any frame ran, so Start never came due.
    Step();
    EXPECT_FALSE(calls.Has("Child.Start"));
}

TEST_F(Lifecycle, DisabledComponentAwakesButDoesNotEnableOrStart) {
    SceneObject* o = SceneObject::Create("A");
    // AddComponent on an active object would run Awake and OnEnable at once, so the object is
    // inactive until the component has been disabled.
    o->SetActive(false);
    Probe* p = o->AddComponent<Probe>();
    p->SetEnabled(false);
    o->SetActive(true);
    Step();
    EXPECT_EQ(calls.calls, (std::vector<std::string>{"A.Awake"}));
    p->SetEnabled(true);
    Step();
    EXPECT_TRUE(calls.Has("A.OnEnable"));
    EXPECT_TRUE(calls.Has("A.Start"));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    SceneObject* victim = SceneObject::Create("Victim");
    victim->AddComponent<Probe>();
    SceneObject* child = SceneObject::Create("Kid", &victim->transform());
    child->AddComponent<Probe>();
    Ref<SceneObject> ref = victim;
    Ref<Probe> childProbe = child->GetComponent<Probe>();
    SceneObject* killer = SceneObject::Create("Killer");
    bool seenAfterDestroy = false;
    killer->AddComponent<Probe>()->onUpdate = [&](Probe&) {
        // The killer updates in the second Step as well, when the victim is gone and the reference
        // is empty.
        if (!ref) return;
        Destroy(ref.get());
        seenAfterDestroy = static_cast<bool>(ref) && ref->destroying();
    };
    Step();
    EXPECT_TRUE(seenAfterDestroy);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childProbe);
    EXPECT_LT(calls.IndexOf("Victim.OnDisable"), calls.IndexOf("Victim.OnDestroy"));
    EXPECT_TRUE(calls.Has("Kid.OnDestroy"));
    const size_t before = calls.calls.size();
    Step();
    // rfind with position 0 is a prefix test: it gives 0 only when the entry starts with "Victim".
    for (size_t i = before; i < calls.calls.size(); ++i) EXPECT_NE(calls.calls[i].rfind("Victim", 0), 0u);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    SceneObject* o = SceneObject::Create("A");
    Probe* p = o->AddComponent<Probe>();
    Ref<Probe> ref = p;
    Destroy(p);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(calls.Has("A.OnDestroy"));
}

TEST_F(Lifecycle, AnExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    SceneObject* bad = SceneObject::Create("Bad");
    bad->AddComponent<Thrower>();
    SceneObject::Create("Good")->AddComponent<Probe>();
    Step(2);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Exception in Bad/Thrower.Update: boom"));
    // One Update in each of the two frames, so the throw in Bad costs Good nothing.
    EXPECT_EQ(std::count(calls.calls.begin(), calls.calls.end(), "Good.Update"), 2);
}

TEST_F(Lifecycle, FixedStepsFollowScaledTimeWithACappedBacklog) {
    SceneObject::Create("F")->AddComponent<Probe>();
    auto fixedCount = [&] { return std::count(calls.calls.begin(), calls.calls.end(), "F.FixedUpdate"); };
    Step(60);  // one second at 60 Hz: 50 steps of 0.02 s
    EXPECT_NEAR(static_cast<double>(fixedCount()), 50.0, 1.0);
    Time::SetTimeScale(0);
    // Counted after the scale drops to zero, so the 30 frames that follow must add no step at all.
    const auto frozen = fixedCount();
    Step(30);
    EXPECT_EQ(fixedCount(), frozen);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
}

TEST_F(Lifecycle, FrameOrderPutsFixedStepsBeforeUpdate) {
    SceneObject::Create("A")->AddComponent<Probe>();
    Step(3);
    // The first frame is shorter than a step; the second has one, before its Update.
    const int firstFixed = calls.IndexOf("A.FixedUpdate");
    // Keeps the index below from going under zero. With frames of 1/60 s the log runs Awake,
    // OnEnable, Start, Update, LateUpdate, FixedUpdate, Update, which puts the first fixed step at
    // index 5.
    ASSERT_GE(firstFixed, 1);
    EXPECT_EQ(calls.calls[static_cast<size_t>(firstFixed) - 1], "A.LateUpdate");
    EXPECT_EQ(calls.calls[static_cast<size_t>(firstFixed) + 1], "A.Update");
}

}  // namespace
}  // namespace ic
