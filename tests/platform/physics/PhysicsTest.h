#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace ic {
class BoxCollider;
class FixedFrameClock;
class Rigidbody;
class SceneObject;
}  // namespace ic

namespace ic::test {

// An engine whose frames each last one physics step (0.02 s), over an empty asset tree.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest();
    ~PhysicsTest() override;

    void Step(int frames = 1);
    void SetFrameSeconds(double seconds);

    // A static box collider of this size centred at the position.
    BoxCollider* MakeBox(const std::string& name, const glm::vec3& position, const glm::vec3& size, int layer = 0);
    // A box with a body of this mass; gravity on unless told otherwise.
    Rigidbody* MakeBody(const std::string& name, const glm::vec3& position, const glm::vec3& size, float mass,
                        bool gravity = true);

    TempDir assets_;
    LogCapture log_;
    FixedFrameClock* clock_ = nullptr;
    std::unique_ptr<Engine> engine_;
};

}  // namespace ic::test
