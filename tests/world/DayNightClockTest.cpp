/*
 * Checks the clock's arithmetic and the night curve as plain calls, with no scene. Advance takes
 * an hour, elapsed seconds and the day's length in minutes and returns the new hour; Format turns
 * an hour into text. The curve test covers its keys, the values between them and the crossings of
 * 0.5 that divide night from day.
 */
#include <gtest/gtest.h>

#include "world/DayNightClock.h"
#include "world/DayNightCurve.h"

namespace ic {
namespace {

TEST(DayNightClock, OneStepAdvancesByTheHourOfDay) {
    struct Case {
        const char* what;
        float hour;
        float seconds;
        float cycleMinutes;
        float expected;
    };
    // A 5-minute day: 12.5 s of day speed is one hour.
    const Case cases[] = {
        {"day speed", 12.0f, 12.5f, 5.0f, 13.0f},
        {"triple speed before 5:00", 2.0f, 12.5f, 5.0f, 5.0f},
        {"triple speed from 18:00", 18.0f, 12.5f, 5.0f, 21.0f},
        {"day speed from 5:00", 5.0f, 12.5f, 5.0f, 6.0f},
        {"day speed just before 18:00", 17.99f, 0.125f, 5.0f, 18.0f},
        {"passing 24 wraps to 0, the overshoot dropped", 23.5f, 12.5f, 5.0f, 0.0f},
        {"no time, no change (paused)", 9.5f, 0.0f, 5.0f, 9.5f},
        {"a zero cycle counts as 0.1 s", 12.0f, 0.01f, 0.0f, 14.4f},
        {"a zero cycle at night", 1.0f, 0.0025f, 0.0f, 2.8f},
    };
    // Night speed is 3 hours per 12.5 s, so 2.0 becomes 5.0. From 23.5 the sum is 26.5, which must
    // give 0.0 and not 2.5. With a 0.1 s day, 0.01 s is 2.4 hours: 12.0 becomes 14.4.
    for (const Case& c : cases) {
        EXPECT_NEAR(DayNightClock::Advance(c.hour, c.seconds, c.cycleMinutes), c.expected, 1e-4f) << c.what;
    }
}

TEST(DayNightClock, ADefaultDayTakesThreeMinutesTwentyEightSeconds) {
    float hour = 0.0f;
    int frames = 0;
    // The hour starts at 0, so the test must come after the first step; the wrap to exactly 0 ends
    // the loop, and the frame cap ends it if no wrap comes.
    do {
        hour = DayNightClock::Advance(hour, 1.0f / 60.0f, 5.0f);
        ++frames;
    } while (hour > 0.0f && frames < 100000);
    // (13 + 11 / 3) / 24 of five minutes: 208.3 s.
    EXPECT_NEAR(frames / 60.0f, 208.33f, 0.1f);
}

TEST(DayNightClock, ShowsHoursAndMinutesRoundedDown) {
    struct Case {
        float hour;
        const char* text;
    };
    for (const Case& c : {Case{9.5f, "09:30"}, Case{0.0f, "00:00"}, Case{12.25f, "12:15"}, Case{23.999f, "23:59"},
                          Case{17.99f, "17:59"}}) {
        EXPECT_EQ(DayNightClock::Format(c.hour), c.text) << c.hour;
    }
}

TEST(DayNightCurve, PassesItsKeysAndOvershootsBetweenThem) {
    const DayNightCurve curve = DayNightCurve::Build();
    const float tangents[] = {0.0f, -0.5f, -0.5f, 0.5f, 0.5f, 0.0f};
    // Fatal on a mismatch, because the loop below indexes six keys.
    ASSERT_EQ(curve.keys().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(curve.keys()[i].tangent, tangents[i]) << "key " << i;
        EXPECT_FLOAT_EQ(curve.Evaluate(curve.keys()[i].time), curve.keys()[i].value) << "key " << i;
    }
    struct Case {
        float hour;
        float value;
    };
    // Values go below 0 and above 1, so users of the curve can't assume a 0 to 1 weight.
    for (const Case& c : {Case{11.5f, -1.375f}, Case{5.5f, 0.5f}, Case{17.5f, 0.5f}, Case{2.5f, 1.3125f},
                          Case{21.0f, 1.375f}}) {
        EXPECT_NEAR(curve.Evaluate(c.hour), c.value, 1e-5f) << c.hour;
    }
    // The night flag's edges: night is above 0.5.
    EXPECT_GT(curve.Evaluate(5.49f), 0.5f);
    EXPECT_LT(curve.Evaluate(5.51f), 0.5f);
    EXPECT_LT(curve.Evaluate(17.49f), 0.5f);
    EXPECT_GT(curve.Evaluate(17.51f), 0.5f);
}

}  // namespace
}  // namespace ic
