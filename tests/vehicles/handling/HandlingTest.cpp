#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/scene/TestTrack.h"
#include "tools/vehicles/VehicleDesigns.h"

namespace ic::test {
namespace {

using author::VehicleDesign;
using author::VehicleDesigns;

// What each vehicle must do: cars from 100 km/h, the bus from the 60 it runs at in town.
struct Figures {
    float speed;  // km/h, the pull-away target and where braking starts
    float fastest, slowest;       // seconds to reach it
    float shortest, longest;      // metres to stop from it
    float tightest, widest;       // circle at full lock, metres across
    float circleSpeed;            // km/h
};

constexpr Figures kCar{100, 6, 20, 30, 70, 8, 16, 20};
// A 12 m city bus: 0-60 in 12-25 s, stops from 60 in 20-45 m, turns in a 17-25 m circle.
constexpr Figures kBus{60, 12, 25, 20, 45, 17, 25, 12};

class HandlingTest : public TestTrack, public ::testing::WithParamInterface<size_t> {
protected:
    const VehicleDesign& design() const { return VehicleDesigns()[GetParam()]; }
    const Figures& figures() const { return design().id == "Bus" ? kBus : kCar; }

    VehicleController* Spawn() {
        MakeFlatRoad();
        VehicleController* car = SpawnCar({0, 0, -600}, glm::quat(1, 0, 0, 0), design().recipe);
        Drive(*car, {}, 1);
        return car;
    }
    // Full throttle from standstill to the target; the seconds it took, or a negative value.
    float PullAway(VehicleController& car, float kmh) {
        const float start = elapsed();
        const bool reached = DriveUntil(car, {0, 1, 0, 0}, [&] { return car.speedKmh() >= kmh; }, 40);
        return reached ? elapsed() - start : -1;
    }
};

TEST_P(HandlingTest, PullsAwayBrakesAndTurnsAsItsKindDoes) {
    const VehicleDesign& d = design();
    const Figures& f = figures();
    SCOPED_TRACE(d.id);

    VehicleController* car = Spawn();
    const float pull = PullAway(*car, f.speed);
    const glm::vec3 from = car->transform().position();
    ASSERT_TRUE(DriveUntil(*car, {0, 0, 1, 0}, [&] { return std::abs(car->speed()) < 0.05f; }, 20));
    const float stop = glm::length(car->transform().position() - from);

    auto cruise = [&](float steer) {
        return DriverInput{steer, std::clamp((f.circleSpeed - car->speedKmh()) * 0.2f, 0.0f, 1.0f), 0, 0};
    };
    for (int i = 0; i < 400; ++i) Drive(*car, cruise(1), 0.02f);
    glm::vec2 lo(1e9f), hi(-1e9f);
    float turned = 0, heading = car->transform().eulerAngles().y;
    while (turned < 360 && elapsed() < 200) {
        Drive(*car, cruise(1), 0.02f);
        const glm::vec3 p = car->GetComponent<Rigidbody>()->worldCenterOfMass();
        lo = glm::min(lo, glm::vec2(p.x, p.z));
        hi = glm::max(hi, glm::vec2(p.x, p.z));
        float step = car->transform().eulerAngles().y - heading;
        step += step < -180 ? 360 : step > 180 ? -360 : 0;
        turned += step;
        heading = car->transform().eulerAngles().y;
    }
    const float circle = (hi.x - lo.x + hi.y - lo.y) / 2;
    std::printf("%-10s %5.0f kg  0-%.0f km/h %5.2f s  %.0f-0 km/h %5.1f m  circle %5.1f m\n", d.id.c_str(),
                double(d.recipe.mass), double(f.speed), double(pull), double(f.speed), double(stop), double(circle));
    EXPECT_GE(pull, f.fastest);
    EXPECT_LE(pull, f.slowest);
    EXPECT_GE(stop, f.shortest);
    EXPECT_LE(stop, f.longest);
    EXPECT_GE(turned, 360) << "never came round";
    EXPECT_GE(circle, f.tightest);
    EXPECT_LE(circle, f.widest);
}

INSTANTIATE_TEST_SUITE_P(PlayerVehicles, HandlingTest, ::testing::Range<size_t>(0, VehicleDesigns().size()),
                         [](const auto& p) { return VehicleDesigns()[p.param].id; });

}  // namespace
}  // namespace ic::test
