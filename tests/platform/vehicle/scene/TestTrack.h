#pragma once

#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/VehicleRecipe.h"
#include "support/TempDir.h"

namespace ic {
class VehicleController;
}

namespace ic::test {

// The car the driving tests use: a 1400 kg rear-driven saloon with a 250 N m engine.
VehicleRecipe TestCarRecipe();

// An engine stepping exactly one physics step (0.02 s) per frame, with a flat
// road and room for slopes, and a test car to drive on it.
class TestTrack : public ::testing::Test {
protected:
    TestTrack();
    ~TestTrack() override;

    // A flat 2 km square of road whose surface is y = 0.
    void MakeFlatRoad();
    // A road rising along +Z by this gradient (0.1 is 10 %), surface through the origin.
    void MakeSlope(float gradient);
    // The test car standing on the road at this point (its wheels' bottoms there).
    VehicleController* SpawnCar(const glm::vec3& position, const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                const VehicleRecipe& recipe = TestCarRecipe());

    // Holds the inputs for this many seconds; the callback, when given, runs after every step.
    void Drive(VehicleController& car, const DriverInput& input, float seconds,
               const std::function<void()>& afterStep = {});
    // Drives with the input until the condition holds or the time runs out; false on time-out.
    bool DriveUntil(VehicleController& car, const DriverInput& input, const std::function<bool()>& done,
                    float maxSeconds);
    float elapsed() const { return steps_ * 0.02f; }

    TempDir assets_;
    LogCapture log_;
    std::unique_ptr<Engine> engine_;

private:
    long steps_ = 0;
};

}  // namespace ic::test
