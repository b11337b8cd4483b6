/*
 * Checks the dashboard gauges: when they are shown, what the texts say and where the needles
 * point. The fixture builds a SpeedoMeter with its needles and texts by hand, and the tests feed
 * it through ShowReadings instead of a driving car. The rev needle eases towards its target, so
 * its angle depends on how many calls came before; the speed needle jumps there in one call.
 * Angles fall as readings rise, down to 100 at full scale.
 */
#include <cmath>
#include <optional>
#include <string>

#include "driving/DrivingFixture.h"
#include "driving/SpeedoMeter.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace ic::test {
namespace {

struct Gauges {
    SpeedoMeter* meter = nullptr;
    SceneObject* revNeedle = nullptr;
    SceneObject* speedNeedle = nullptr;
};

class Speedo : public DrivingFixture {
protected:
    Gauges Make() {
        SceneObject* root = SceneObject::Create("SpeedoMeter");
        Gauges g;
        g.meter = root->AddComponent<SpeedoMeter>();
        g.revNeedle = SceneObject::Create("RevNeedle", &root->transform());
        g.speedNeedle = SceneObject::Create("SpeedNeedle", &root->transform());
        g.meter->needleRPM = g.revNeedle;
        g.meter->needleSpeed = g.speedNeedle;
        g.meter->RPMText = SceneObject::Create("RPMText", &root->transform())->AddComponent<Text>();
        g.meter->GearText = SceneObject::Create("GearText", &root->transform())->AddComponent<Text>();
        return g;
    }
    // The game type is saved before the meter's first frame, because a meter started without a
    // fitting one switches its own object off.
    Gauges Started() {
        Prefs::SetString("GameType", "Offline");
        Gauges g = Make();
        game_.Step();
        return g;
    }
};

// Euler angles come back within one turn, unlike the meter's own needle angles, which can exceed
// 360.
float TurnOf(const SceneObject* needle) { return needle->transform().eulerAngles().z; }

TEST_F(Speedo, ShowsOnlyInTheOfflineAndExtremeDrives) {
    const struct {
        std::optional<std::string> gameType;
        bool shown;
    } cases[] = {{std::nullopt, false}, {"Online", false}, {"", false}, {"Offline", true}, {"Extreme", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameType.value_or("(missing)"));
        if (c.gameType) {
            Prefs::SetString("GameType", *c.gameType);
        } else {
            // A missing key and an empty string are separate cases, and both hide the meter.
            Prefs::DeleteKey("GameType");
        }
        Gauges g = Make();
        game_.Step();
        EXPECT_EQ(g.meter->sceneObject().activeSelf(), c.shown);
    }
}

TEST_F(Speedo, NamesTheGear) {
    Gauges g = Started();
    const struct {
        int gear;
        const char* text;
    } cases[] = {{-1, "R"}, {0, "N"}, {1, "1"}, {3, "3"}};
    for (const auto& c : cases) {
        g.meter->ShowReadings(c.gear, 0.0f, 0.0f);
        EXPECT_EQ(g.meter->GearText->text, c.text);
    }
}

TEST_F(Speedo, TheRevNeedleClosesAFifthOfTheWayEachFrame) {
    Gauges g = Started();
    // The steps follow from a rest at 520 and a target of 310 for 5000 revolutions: 520 - 0.2 *
    // 210 = 478, then 478 - 0.2 * 168 = 444.4, and so on with a gap that shrinks to 0.8 of itself
    // each call.
    const float expected[] = {478.0f, 444.4f, 417.52f, 396.016f};
    for (float angle : expected) {
        g.meter->ShowReadings(3, 5000.0f, 0.0f);
        EXPECT_NEAR(g.meter->rpmNeedleAngle(), angle, 1e-3f);
    }
    EXPECT_NEAR(TurnOf(g.revNeedle), 396.016f - 360.0f, 1e-3f);
    EXPECT_EQ(g.meter->RPMText->text, "5000");
    g.meter->ShowReadings(3, -2499.6f, 0.0f);  // revolutions read as their size
    // Rounded to the nearest whole number; cutting off the fraction would give 2499.
    EXPECT_EQ(g.meter->RPMText->text, "2500");
}

TEST_F(Speedo, TheSpeedNeedleFollowsAtOnceAndBothStopAtFullScale) {
    Gauges g = Started();
    g.meter->ShowReadings(1, 0.0f, 125.0f);
    EXPECT_NEAR(g.meter->speedNeedleAngle(), 302.5f, 1e-3f);
    g.meter->ShowReadings(1, 0.0f, -125.0f);  // backwards reads the same
    EXPECT_NEAR(g.meter->speedNeedleAngle(), 302.5f, 1e-3f);
    g.meter->ShowReadings(5, 20000.0f, 400.0f);
    EXPECT_EQ(g.meter->speedNeedleAngle(), 100.0f);
    EXPECT_NEAR(TurnOf(g.speedNeedle), 100.0f, 1e-3f);
    // Easing only approaches the stop, but after 200 calls the remaining gap is 0.8^200 of the
    // first, far below the tolerance.
    for (int frame = 0; frame < 200; ++frame) g.meter->ShowReadings(5, 20000.0f, 400.0f);
    EXPECT_NEAR(g.meter->rpmNeedleAngle(), 100.0f, 1e-3f);
}

// A scene that leaves a full scale at 0 must not turn the needles to NaN or pin them.
TEST_F(Speedo, AZeroFullScaleLeavesItsNeedleAtRest) {
    Gauges g = Started();
    g.meter->maxRPM = 0.0f;
    g.meter->maxSpeed = 0.0f;
    // The two readings fail in different ways if divided by a zero scale: 0 / 0 is NaN, while 3000
    // / 0 is infinite and would be clamped to the full-scale stop.
    for (float reading : {0.0f, 3000.0f}) {
        SCOPED_TRACE(reading);
        // Several calls, because the eased angle builds on the previous one and an error would be
        // carried along.
        for (int frame = 0; frame < 5; ++frame) g.meter->ShowReadings(2, reading, reading);
        EXPECT_EQ(g.meter->rpmNeedleAngle(), SpeedoMeter::kRevZeroAngle);
        EXPECT_EQ(g.meter->speedNeedleAngle(), SpeedoMeter::kSpeedZeroAngle);
        EXPECT_FALSE(std::isnan(TurnOf(g.revNeedle)));
        EXPECT_FALSE(std::isnan(TurnOf(g.speedNeedle)));
    }
}

}  // namespace
}  // namespace ic::test
