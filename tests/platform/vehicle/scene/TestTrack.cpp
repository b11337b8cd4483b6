/*
 * Builds a small driving world in code: an engine over a temporary assets folder, one level or
 * tilted box as the road, and a car assembled from a recipe. A test makes the road, spawns a car
 * on it and then steps time through Drive or DriveUntil. Both add to steps_, so elapsed() counts
 * the frames of both.
 */
#include "TestTrack.h"

#include <cmath>
#include <filesystem>

#include "platform/core/FrameClock.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/VehicleController.h"

namespace ic::test {

VehicleRecipe TestCarRecipe() {
    VehicleRecipe recipe;
    recipe.name = "TestCar";
    return recipe;
}

TestTrack::TestTrack() {
    std::filesystem::create_directories(assets_.Path() / "scenes");
    EngineOptions options;
    options.assetsDir = assets_.Path();
    options.clock = std::make_unique<FixedFrameClock>(0.02);
    engine_ = std::make_unique<Engine>(std::move(options));
}

// The engine goes first, while the log capture and the assets folder still exist.
TestTrack::~TestTrack() { engine_.reset(); }

void TestTrack::MakeFlatRoad() { MakeSlope(0); }

void TestTrack::MakeSlope(float gradient) {
    SceneObject* road = SceneObject::Create("Road");
    road->SetLayer(Layers::Road);
    road->SetTag("Road");
    // The gradient is rise over run, so 0.1 becomes about 5.7 degrees.
    const float angle = std::atan(gradient);
    // Tilted about X so that going along +Z climbs; the top face passes through the origin.
    road->transform().SetRotation(glm::angleAxis(-angle, glm::vec3(1, 0, 0)));
    // Half the box's thickness, taken along its own tilted up axis and not the world's.
    road->transform().SetPosition(road->transform().up() * -0.5f);
    auto* box = road->AddComponent<BoxCollider>();
    box->size = {2000, 1, 2000};
}

VehicleController* TestTrack::SpawnCar(const glm::vec3& position, const glm::quat& rotation,
                                       const VehicleRecipe& recipe) {
    SceneObject* car = BuildVehicle(recipe);
    car->transform().SetPositionAndRotation(position, rotation);
    return car->GetComponent<VehicleController>();
}

void TestTrack::Drive(VehicleController& car, const DriverInput& input, float seconds,
                      const std::function<void()>& afterStep) {
    // Rounding keeps a quotient just below a whole number from losing a step; 1 s gives 50.
    const long steps = std::lround(seconds / 0.02f);
    for (long i = 0; i < steps; ++i) {
        car.SetInput(input);
        engine_->Frame();
        ++steps_;
        if (afterStep) afterStep();
    }
}

bool TestTrack::DriveUntil(VehicleController& car, const DriverInput& input, const std::function<bool()>& done,
                           float maxSeconds) {
    const long steps = std::lround(maxSeconds / 0.02f);
    for (long i = 0; i < steps; ++i) {
        // Asked before each step, so a condition that already holds costs no frame; the return
        // below covers the last step.
        if (done()) return true;
        car.SetInput(input);
        engine_->Frame();
        ++steps_;
    }
    return done();
}

}  // namespace ic::test
