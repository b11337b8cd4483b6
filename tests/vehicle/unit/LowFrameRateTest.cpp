#include <gtest/gtest.h>

#include <string>

#include "support/HeadlessGame.h"
#include "vehicle/VehicleLamp.h"
#include "vehicle/rig/LampRig.h"

namespace ic::test {
namespace {

// A tail lamp mesh is both a tail and a brake lamp; at any frame rate it must
// settle at the tail glow, and from ten frames a second down (where a frame
// eases all the way) it must never drop to dark on the way.
class LowFrameRate : public ::testing::TestWithParam<double> {};

TEST_P(LowFrameRate, TailLampsStayLitWithTheLampsOn) {
    HeadlessGame game({.frameSeconds = GetParam()});
    LampRig rig = LampRig::Make();
    game.Step();
    rig.lamp->TombolLampu();
    game.Step();
    for (int frame = 0; frame < 12; ++frame) {
        game.Step();
        EXPECT_GT(FactorOf(*rig.tail), 0.0f) << "frame " << frame;
    }
    game.StepSeconds(3.0);
    EXPECT_NEAR(FactorOf(*rig.tail), VehicleLamp::rearLampMeshInt, 1e-3f);
    EXPECT_NEAR(FactorOf(*rig.head), VehicleLamp::headLampMeshInt, 1e-3f);
    EXPECT_NEAR(FactorOf(*rig.brake), 0.0f, 1e-3f);

    rig.lamp->TombolRem();
    game.StepSeconds(3.0);
    EXPECT_NEAR(FactorOf(*rig.tail), VehicleLamp::brakeLampMeshInt, 1e-3f);
    rig.lamp->TombolRemOff();
    game.StepSeconds(3.0);
    EXPECT_NEAR(FactorOf(*rig.tail), VehicleLamp::rearLampMeshInt, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FrameSeconds, LowFrameRate, ::testing::Values(1.0 / 60.0, 1.0 / 20.0, 0.1, 0.2, 1.0 / 3.0),
                         [](const auto& p) { return std::to_string(static_cast<int>(1.0 / p.param + 0.5)) + "fps"; });

}  // namespace
}  // namespace ic::test
