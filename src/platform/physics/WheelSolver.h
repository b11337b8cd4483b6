#pragma once

#include <vector>

namespace ic {

class PhysicsWorld;
class Rigidbody;
class WheelCollider;

// Moves a body on its wheels for one step. Each wheel casts for the ground and
// pushes with its spring; then the tyres' rolling, braking and sideways grip are
// solved together over the whole body, as impulses bounded by each tyre's grip
// (the slip curves times the load), so that four wheels on one body neither fight
// nor overshoot and a braked car holds still on a slope. The result is handed to
// the body as forces for the solver step that follows.
class WheelSolver {
public:
    static void Step(Rigidbody& body, float dt, PhysicsWorld& world);

private:
    struct Motion;
    struct Contact;

    // Casts for the ground under the wheel and, when it is there, works out the
    // spring's push and the tyre's grip bounds; false with the wheel in the air.
    static bool TouchGround(WheelCollider& wheel, Rigidbody& body, float sprungMass, float dt, PhysicsWorld& world,
                            Motion& motion, Contact& contact);
    static void SolveGrip(std::vector<Contact>& contacts, Motion& motion);
    static void Finish(Rigidbody& body, std::vector<Contact>& contacts, const Motion& motion, float dt);
};

}  // namespace ic
