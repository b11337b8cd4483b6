/*
 * Builds a real Engine on a temporary asset folder and a fixed clock, so that each Step frame
 * advances simulated time by the same amount regardless of the machine. The box and body helpers
 * create objects in that engine's scene.
 */
#include "PhysicsTest.h"

#include <filesystem>

#include "platform/core/FrameClock.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace ic::test {

PhysicsTest::PhysicsTest() {
    std::filesystem::create_directories(assets_.Path() / "scenes");
    EngineOptions options;
    options.assetsDir = assets_.Path();
    auto clock = std::make_unique<FixedFrameClock>(0.02);
    // The engine takes ownership of the clock on the next line, so the raw pointer must be kept
    // now; it is valid only as long as engine_ lives.
    clock_ = clock.get();
    options.clock = std::move(clock);
    engine_ = std::make_unique<Engine>(std::move(options));
}

// Shuts the engine down while the log capture and asset folder still exist.
PhysicsTest::~PhysicsTest() { engine_.reset(); }

void PhysicsTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame();
}

void PhysicsTest::SetFrameSeconds(double seconds) { clock_->SetFrameSeconds(seconds); }

BoxCollider* PhysicsTest::MakeBox(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                  int layer) {
    SceneObject* o = SceneObject::Create(name);
    o->SetLayer(layer);
    o->transform().SetPosition(position);
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

Rigidbody* PhysicsTest::MakeBody(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                                 float mass, bool gravity) {
    BoxCollider* box = MakeBox(name, position, size);
    auto* body = box->sceneObject().AddComponent<Rigidbody>();
    body->mass = mass;
    body->useGravity = gravity;
    return body;
}

}  // namespace ic::test
