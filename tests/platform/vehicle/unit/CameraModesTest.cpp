/*
 * Checks the orbit, look-at and free camera modes against two plain objects, a car and a rig, with
 * no vehicle physics. Each test calls Reset to place the rig. Those that go on to move the car or
 * feed the mode some input call Update themselves before they read the rig's pose again.
 */
#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/vehicle/FreeCameraMode.h"
#include "platform/vehicle/LookAtCameraMode.h"
#include "platform/vehicle/OrbitCameraMode.h"
#include "support/EngineFixture.h"

namespace ic::test {
namespace {

class CameraModes : public EngineFixture {
protected:
    CameraModes() {
        car = &SceneObject::Create("Car")->transform();
        rig = &SceneObject::Create("Rig")->transform();
    }
    float Distance() const { return glm::length(rig->position() - car->position()); }
    // Whether the rig looks straight at the point.
    bool Watches(const glm::vec3& point) const {
        // Both vectors have unit length, so the dot is the cosine of the angle between them;
        // 0.9999 allows about 0.8 degrees.
        return glm::dot(rig->forward(), glm::normalize(point - rig->position())) > 0.9999f;
    }

    Transform* car;
    Transform* rig;
};

TEST_F(CameraModes, OrbitStartsBehindTheCarAndCirclesItWhenDragged) {
    car->SetPosition({5, 0, 5});
    car->SetEulerAngles({0, 90, 0});
    OrbitCameraMode orbit;
    orbit.Reset(*rig, car, glm::vec3(0, 1, 0));
    EXPECT_NEAR(glm::length(rig->position() - glm::vec3(5, 1, 5)), 10, 1e-4f);
    EXPECT_LT(rig->position().x, 5);  // behind a car that faces +X
    EXPECT_GT(rig->position().y, 1);
    EXPECT_TRUE(Watches({5, 1, 5}));
    orbit.Drag({360, 0});  // a quarter turn
    orbit.Update(*rig, car, glm::vec3(0, 1, 0));
    // Reset took over the car's yaw of 90 degrees and the drag added 90 more, so the rig now looks
    // along -Z from the +Z side.
    EXPECT_NEAR(orbit.yaw(), 180, 1e-3f);
    EXPECT_GT(rig->position().z, 5);
    EXPECT_TRUE(Watches({5, 1, 5}));
    // Far more than the pitch range holds, so the limit decides the result and not the drag.
    orbit.Drag({0, -10000});
    EXPECT_EQ(orbit.pitch(), orbit.maxPitch);
    // A positive zoom shortens the distance. Both calls overshoot, which leaves it on its bounds
    // of 3 and 50.
    orbit.Zoom(100);
    EXPECT_EQ(orbit.range.distance, 3);
    orbit.Zoom(-100);
    EXPECT_EQ(orbit.range.distance, 50);
}

TEST_F(CameraModes, OrbitCirclesItsCentreWhenGivenOne) {
    Transform* view = &SceneObject::Create("View", car)->transform();
    view->SetLocalPosition({0, 1.5f, 0.5f});
    OrbitCameraMode orbit;
    orbit.center = view;
    orbit.Reset(*rig, car, glm::vec3(0));
    // The distance is measured to the centre, 1.5 above and 0.5 ahead of the car, and not to the
    // car's own origin.
    EXPECT_NEAR(glm::length(rig->position() - view->position()), 10, 1e-4f);
    EXPECT_TRUE(Watches(view->position()));
}

TEST_F(CameraModes, LookAtWatchesFromAFixedPointUntilTheCarIsOutOfRange) {
    LookAtCameraMode look;
    look.Reset(*rig, car, glm::vec3(0));
    const glm::vec3 stand = rig->position();
    EXPECT_GT(stand.z, 0);  // ahead of the car
    car->SetPosition({0, 0, 20});
    look.Update(*rig, car, glm::vec3(0));
    EXPECT_EQ(rig->position(), stand);
    EXPECT_TRUE(Watches(car->position()));
    car->SetPosition({0, 0, 80});
    look.Update(*rig, car, glm::vec3(0));
    EXPECT_NE(rig->position(), stand);
    EXPECT_GT(rig->position().z, 80);
    EXPECT_LE(Distance(), look.range.maxDistance);
}

TEST_F(CameraModes, LookAtStepsBackWhenTheCarComesTooClose) {
    LookAtCameraMode look;
    look.Reset(*rig, car, glm::vec3(0));
    // Puts the car one unit short of the rig; Update must open the gap to minDistance.
    car->SetPosition(rig->position() - glm::vec3(0, 0, 1));
    look.Update(*rig, car, glm::vec3(0));
    EXPECT_NEAR(Distance(), look.range.minDistance, 1e-4f);
}

TEST_F(CameraModes, FreeFliesWhereSteeredButStaysOnItsLeash) {
    FreeCameraMode free;
    free.Reset(*rig, car, glm::vec3(0));
    EXPECT_TRUE(Watches(car->position()));
    const glm::vec3 start = rig->position();
    free.Fly({0, 1, 0});
    Step(30);  // half a second of frames
    for (int i = 0; i < 30; ++i) free.Update(*rig, car, glm::vec3(0));
    EXPECT_GT(rig->position().y, start.y + 1);
    free.Fly({0, 0, -1});
    // Two thousand updates of backing away would carry the rig far off, but it ends at
    // maxDistance.
    for (int i = 0; i < 2000; ++i) free.Update(*rig, car, glm::vec3(0));
    EXPECT_NEAR(Distance(), free.range.maxDistance, 1e-3f);
    free.Look({-360, 0});
    free.Update(*rig, car, glm::vec3(0));
    // The look of -360 turns the yaw by -90 degrees from 0, which reads back as 270.
    EXPECT_NEAR(rig->eulerAngles().y, 270, 1e-2f);
}

}  // namespace
}  // namespace ic::test
