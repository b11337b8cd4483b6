/*
 * Checks which trigger messages reach which object, how often and in what order. TriggerLog turns
 * each message it receives into a line of text and appends it through gEvents to the vector of the
 * running TriggersTest. The tests move bodies or bare colliders through the box made by Gate and
 * then read the log, either folded by Heard or counted by Count. An object without a TriggerLog
 * leaves no lines, so what a test can see depends on where it adds one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTest.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace ic::test {
namespace {

// Components are created by the scene and have no link to the fixture, so they find its log
// through this pointer. It is null outside a test, and messages are then dropped.
std::vector<std::string>* gEvents = nullptr;

// Writes "Object.Enter(Other)" for every trigger message its object receives.
class TriggerLog : public Component {
    IC_COMPONENT(TriggerLog)
public:
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }

private:
    void Note(const char* what, Collider& other) {
        if (gEvents) gEvents->push_back(name() + "." + what + "(" + other.name() + ")");
    }
};
IC_REGISTER_COMPONENT(TriggerLog);

class TriggersTest : public PhysicsTest {
protected:
    TriggersTest() { gEvents = &events; }
    // This runs before the base fixture is destroyed, so a message sent during the base's teardown
    // finds null instead of a vector that is gone.
    ~TriggersTest() override { gEvents = nullptr; }

    // A 2 m cube about the origin that logs what it hears. A 1 m box on the x axis overlaps it
    // while its centre lies between -1.5 and 1.5.
    BoxCollider* Gate() {
        BoxCollider* gate = MakeBox("Gate", {0, 0, 0}, {2, 2, 2});
        gate->isTrigger = true;
        gate->sceneObject().AddComponent<TriggerLog>();
        return gate;
    }
    // The events one object heard, with runs of the same event folded to one.
    std::vector<std::string> Heard(const std::string& object) const {
        std::vector<std::string> out;
        for (const std::string& e : events) {
            // rfind from position 0 matches only at the start, so this tests for the prefix
            // "Object.". Lines of other objects are skipped first, which lets Gate.Stay,
            // Mover.Stay, Gate.Stay fold to one Gate.Stay.
            if (e.rfind(object + ".", 0) != 0 || (!out.empty() && out.back() == e)) continue;
            out.push_back(e);
        }
        return out;
    }
    int Count(const std::string& e) const {
        int n = 0;
        for (const std::string& x : events) n += x == e ? 1 : 0;
        return n;
    }

    std::vector<std::string> events;
};

TEST_F(TriggersTest, KinematicMoverEntersStaysAndExitsOnBothSidesInOrder) {
    Gate();
    Rigidbody* mover = MakeBody("Mover", {-4, 0, 0}, {1, 1, 1}, 1);
    mover->isKinematic = true;
    mover->sceneObject().AddComponent<TriggerLog>();
    // The mover goes from x = -4 to 3.9 in steps of 0.1, right through the gate and out on the far
    // side.
    for (int i = 0; i < 80; ++i) {
        mover->transform().SetPosition({-4 + 0.1f * static_cast<float>(i), 0, 0});
        Step();
    }
    EXPECT_EQ(Heard("Gate"), (std::vector<std::string>{"Gate.Enter(Mover)", "Gate.Stay(Mover)", "Gate.Exit(Mover)"}));
    EXPECT_EQ(Heard("Mover"), (std::vector<std::string>{"Mover.Enter(Gate)", "Mover.Stay(Gate)", "Mover.Exit(Gate)"}));
    // Both sides hear each event in the same step, the first-enabled side first.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "Gate.Enter(Mover)");
    EXPECT_EQ(events[1], "Mover.Enter(Gate)");
    // Inside from x = -1.5 to 1.5: thirty steps, the first of them the enter.
    EXPECT_EQ(Count("Gate.Stay(Mover)"), 29);
}

TEST_F(TriggersTest, AColliderMovedByItsTransformWithoutABodySetsOffTriggers) {
    Gate();
    BoxCollider* train = MakeBox("Train", {-6, 0, 0}, {1, 1, 3});
    train->sceneObject().AddComponent<TriggerLog>();
    // Standing still outside the gate must log nothing, so what is counted later comes from the
    // movement.
    Step(3);
    EXPECT_TRUE(events.empty());
    // Twelve metres in all, from x = -6 to 6, so the train passes the whole gate.
    for (int i = 0; i < 120; ++i) {
        train->transform().Translate({0.1f, 0, 0});
        Step();
    }
    EXPECT_EQ(Count("Gate.Enter(Train)"), 1);
    EXPECT_EQ(Count("Train.Enter(Gate)"), 1);
    EXPECT_EQ(Count("Gate.Exit(Train)"), 1);
    EXPECT_EQ(Count("Train.Exit(Gate)"), 1);
}

TEST_F(TriggersTest, ABodyWithTwoCollidersEntersOnceAndExitsOnce) {
    Gate();
    SceneObject* car = SceneObject::Create("Car");
    car->transform().SetPosition({-6, 0, 0});
    // The log sits on the car's root, not on the parts with the colliders, so its lines show that
    // messages reach the object of the body.
    car->AddComponent<TriggerLog>();
    for (float x : {-0.6f, 0.6f}) {
        SceneObject* part = SceneObject::Create(x > 0 ? "Front" : "Back", &car->transform());
        part->transform().SetLocalPosition({x, 0, 0});
        part->AddComponent<BoxCollider>()->size = {1, 1, 1};
    }
    auto* body = car->AddComponent<Rigidbody>();
    body->useGravity = false;
    Step();
    body->SetVelocity({4, 0, 0});
    // At 4 m/s the car covers 12 m. Front overlaps the gate while the car is between -2.1 and 0.9,
    // Back between -0.9 and 2.1; reports for each collider would list Back as well.
    Step(150);
    // The part that went in first stands for the car until it has left.
    EXPECT_EQ(Heard("Gate"), (std::vector<std::string>{"Gate.Enter(Front)", "Gate.Stay(Front)", "Gate.Exit(Front)"}));
    EXPECT_EQ(Heard("Car"), (std::vector<std::string>{"Car.Enter(Gate)", "Car.Stay(Gate)", "Car.Exit(Gate)"}));
}

TEST_F(TriggersTest, StaticCollidersNeverSetOffStaticTriggers) {
    Gate();
    // The kerb lies inside the gate, but neither has a body and neither moves, so the overlap
    // stays silent.
    MakeBox("Kerb", {0.5f, 0, 0}, {1, 1, 1})->sceneObject().AddComponent<TriggerLog>();
    Step(20);
    EXPECT_TRUE(events.empty());
}

TEST_F(TriggersTest, IgnoredLayersSetOffNoTriggers) {
    BoxCollider* gate = Gate();
    gate->sceneObject().SetLayer(Layers::Road);
    Physics::IgnoreLayerCollision(Layers::Road, Layers::Traffic);
    Rigidbody* car = MakeBody("Car", {0, 0, 0}, {1, 1, 1}, 1, false);
    car->sceneObject().SetLayer(Layers::Traffic);
    Step(5);
    EXPECT_TRUE(events.empty());
    // Allowing the layers again starts the pair where the car stands; it need not leave and come
    // back.
    Physics::IgnoreLayerCollision(Layers::Road, Layers::Traffic, false);
    Step(5);
    EXPECT_EQ(Count("Gate.Enter(Car)"), 1);
}

TEST_F(TriggersTest, PairsAreReportedInTheOrderTheirCollidersWereEnabled) {
    Gate();
    // B is made before A, so its collider is enabled first. Both enter in the same step, and
    // neither name nor position along x may decide the order.
    Rigidbody* second = MakeBody("B", {5, 0, 0}, {1, 1, 1}, 1, false);
    Rigidbody* first = MakeBody("A", {-5, 0, 0}, {1, 1, 1}, 1, false);
    Step();
    second->transform().SetPosition({0.2f, 0, 0});
    first->transform().SetPosition({-0.2f, 0, 0});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"Gate.Enter(B)", "Gate.Enter(A)"}));
}

TEST_F(TriggersTest, DisablingAColliderInsideEndsThePairWithoutAnExit) {
    Gate();
    Rigidbody* car = MakeBody("Car", {0, 0, 0}, {1, 1, 1}, 1, false);
    Step(3);
    // The pair is dropped silently, so code that counts enters against exits has to handle
    // switched-off objects itself. Switching the car on again inside the gate gives a fresh Enter.
    car->sceneObject().SetActive(false);
    Step(3);
    car->sceneObject().SetActive(true);
    Step();
    EXPECT_EQ(Heard("Gate"), (std::vector<std::string>{"Gate.Enter(Car)", "Gate.Stay(Car)", "Gate.Enter(Car)"}));
}

}  // namespace
}  // namespace ic::test
