/*
 * Tests the automatic gearbox by calling Update directly, with made-up wheel speeds in place of a
 * car. Update takes wheel revolutions, so a test that wants a certain engine speed divides it by
 * the final drive times the gear's ratio. InGear brings a box to its starting gear, and the table
 * then checks what one further Update chooses.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/vehicle/AutomaticGearbox.h"

namespace ic {
namespace {

// Ratios fall as the gears rise: an upshift at 6000 rpm in first lands at 6000 * 2.1 / 3.5 = 3600
// in second, above the downshift point.
GearboxSettings Settings() {
    GearboxSettings s;
    s.forwardRatios = {3.5f, 2.1f, 1.4f, 1.0f, 0.8f};
    s.finalDrive = 4;
    s.shiftTime = 0.25f;
    s.upshiftRpm = 6000;
    s.downshiftRpm = 2800;
    return s;
}

// Brings a fresh gearbox into a gear the way a driver would.
AutomaticGearbox InGear(int gear) {
    AutomaticGearbox box;
    const GearboxSettings s = Settings();
    if (gear < 0) box.Update(s, 0.02f, -1, 0, 0);
    for (int g = 1; g <= gear; ++g) {
        // For g = 1 this call alone has to engage the gear, since the loop below looks up ratio g
        // - 2, which exists only from g = 2.
        box.Update(s, 0.02f, 1, 5, 0);
        while (box.gear() < g) box.Update(s, 0.02f, 1, 20, 6001 / (s.finalDrive * s.forwardRatios[size_t(g - 2)]));
        // Twenty steps make 0.4 s, enough to finish a 0.25 s shift, and 3500 rpm lies between the
        // two shift points, so no other shift starts.
        for (int i = 0; i < 20; ++i) box.Update(s, 0.02f, 1, 20, 3500 / (s.finalDrive * s.forwardRatios[size_t(g - 1)]));
    }
    return box;
}

struct Case {
    const char* name;
    int from;
    float throttle;
    float speed;    // m/s along the car
    float engine;   // engine rpm the wheels would give in the current gear
    int expected;
};

class GearChoice : public ::testing::TestWithParam<Case> {};

TEST_P(GearChoice, FollowsTheThrottleSpeedAndRevolutions) {
    const Case& c = GetParam();
    AutomaticGearbox box = InGear(c.from);
    ASSERT_EQ(box.gear(), c.from);
    const GearboxSettings s = Settings();
    // Neutral and reverse have no entry among the forward ratios, so 1 is used for them.
    const float ratio = c.from > 0 ? s.forwardRatios[size_t(c.from - 1)] : 1.0f;
    box.Update(s, 0.02f, c.throttle, c.speed, c.engine / (s.finalDrive * ratio));
    EXPECT_EQ(box.gear(), c.expected);
}

// In the downshift case 2500 rpm in third becomes 2500 * 2.1 / 1.4 = 3750 in second, well under
// 6000.
INSTANTIATE_TEST_SUITE_P(
    Table, GearChoice,
    ::testing::Values(Case{"ThrottleFromNeutralTakesFirst", 0, 1, 0, 0, 1},
                      Case{"ThrottleBackFromNeutralTakesReverse", 0, -1, 0, 0, -1},
                      Case{"LightThrottleIsNoRequest", 0, 0.04f, 0, 0, 0},
                      Case{"UpAtTheUpshiftPoint", 2, 1, 15, 6100, 3},
                      Case{"StaysBelowIt", 2, 1, 15, 5900, 2},
                      Case{"TopGearStaysTop", 5, 1, 50, 6500, 5},
                      Case{"DownWhenTheLowerGearHasRoom", 3, 0.5f, 10, 2500, 2},
                      Case{"StandingStillWithoutThrottleIsNeutral", 2, 0, 0.1f, 900, 0},
                      Case{"RollingWithoutThrottleKeepsTheGear", 2, 0, 5, 3000, 2},
                      Case{"ReverseRequestWhileRollingOnIsRefused", 2, -1, 5, 3000, 2},
                      Case{"ReverseRequestAtWalkingPaceIsTaken", 1, -1, 0.5f, 900, -1},
                      Case{"ForwardRequestWhileRollingBackIsRefused", -1, 1, -3, 2000, -1},
                      Case{"ForwardRequestWhenNearlyStillIsTaken", -1, 1, -0.5f, 900, 1}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

TEST(Gearbox, DoesNotChangeDownIntoAGearThatWouldBeAtItsUpshiftPoint) {
    GearboxSettings s = Settings();
    s.downshiftRpm = 4000;
    AutomaticGearbox box = InGear(2);
    // 3900 rpm in second would be 6500 in first.
    box.Update(s, 0.02f, 0.5f, 10, 3900 / (s.finalDrive * s.forwardRatios[1]));
    EXPECT_EQ(box.gear(), 2);
    // 3000 rpm in second is 5000 in first, below the upshift point, so the change is now taken.
    box.Update(s, 0.02f, 0.5f, 10, 3000 / (s.finalDrive * s.forwardRatios[1]));
    EXPECT_EQ(box.gear(), 1);
}

TEST(Gearbox, AShiftCutsTheDriveForTheShiftTimeAndShowsTheNewGear) {
    AutomaticGearbox box = InGear(1);
    const GearboxSettings s = Settings();
    box.Update(s, 0.02f, 1, 10, 6100 / (s.finalDrive * s.forwardRatios[0]));
    EXPECT_EQ(box.gear(), 2);
    EXPECT_EQ(box.GearText(), "2");
    // The updates run at 4000 rpm in second, between the shift points, so no further shift
    // prolongs the wait.
    int steps = 0;
    while (box.shifting()) {
        box.Update(s, 0.02f, 1, 10, 4000 / (s.finalDrive * s.forwardRatios[1]));
        ++steps;
    }
    EXPECT_EQ(steps, 13);  // 0.25 s in steps of 0.02 s, the last one partly
    EXPECT_FLOAT_EQ(box.Ratio(s), 2.1f * 4);
}

TEST(Gearbox, ReportsReverseAndNeutralByLetter) {
    const GearboxSettings s = Settings();
    AutomaticGearbox box;
    EXPECT_EQ(box.GearText(), "N");
    EXPECT_EQ(box.Ratio(s), 0);
    box.Update(s, 0.02f, -1, 0, 0);
    EXPECT_EQ(box.GearText(), "R");
    EXPECT_FLOAT_EQ(box.Ratio(s), s.reverseRatio * s.finalDrive);
}

}  // namespace
}  // namespace ic
