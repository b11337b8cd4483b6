/*
 * Checks the colours, exposure, sun and fog worked out for a given hour, without a scene or a
 * manager. The hour goes through the night curve first, and both the hour and the curve's value
 * then go to At along with the palette and the scene's own sky and fog. GlowAt and SunAngles
 * depend on the hour alone and are tested directly.
 */
#include <gtest/gtest.h>

#include "world/DayNightCurve.h"
#include "world/DayNightLook.h"

namespace ic {
namespace {

// Compares channel by channel with a tolerance, since blended colours carry rounding; the label
// tells which colour of a look failed.
void ExpectColour(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

// The look at an hour as the cycle works it out: the curve's value, the palette,
// and a scene whose sky is tinted blue and whose fog is pale blue.
struct LookAt {
    const DayNightPalette palette;
    const Color sky{0.55f, 0.72f, 0.95f, 1.0f};
    const Color fog{0.70f, 0.78f, 0.88f, 1.0f};

    // The curve must be read at the same hour that is passed to At, or the night share and the
    // dawn glow would disagree.
    DayNightLook operator()(float hour) const {
        return DayNightLook::At(hour, DayNightCurve::Build().Evaluate(hour), palette, sky, fog);
    }
};

TEST(DayNightLook, GlowsAtDawnAndDuskOnly) {
    struct Case {
        float hour;
        float glow;
    };
    // The glow is a triangle half an hour wide on each side of its peak: 5.25 is 0.25 from 5.5, so
    // 1 - 0.25 / 0.5 = 0.5.
    for (const Case& c : {Case{5.5f, 1.0f}, Case{17.5f, 1.0f}, Case{5.0f, 0.0f}, Case{6.0f, 0.0f}, Case{17.0f, 0.0f},
                          Case{18.0f, 0.0f}, Case{5.25f, 0.5f}, Case{17.75f, 0.5f}, Case{12.0f, 0.0f}, Case{0.0f, 0.0f}}) {
        EXPECT_NEAR(DayNightLook::GlowAt(c.hour), c.glow, 1e-5f) << c.hour;
    }
}

TEST(DayNightLook, SunriseAndSunsetAreOrange) {
    const LookAt look;
    // The glow is 1 at both hours, so the orange must replace the day and night colours
    // completely.
    for (float hour : {5.5f, 17.5f}) {
        const DayNightLook at = look(hour);
        ExpectColour(at.skyTint, look.palette.skyboxOrangeTint, "sky tint");
        ExpectColour(at.sunColor, look.palette.skyboxOrangeTint, "sun colour");
        ExpectColour(at.ambient, look.palette.ambientOrangeTint, "ambient");
    }
}

TEST(DayNightLook, NoonIsDayAndMidnightIsNight) {
    const LookAt look;
    // The curve is far below 0 around midday (-1.375 at 11.5), yet noon must match the day colours
    // exactly: the overshoot may not push them past the day end.
    const DayNightLook noon = look(12.0f);
    ExpectColour(noon.ambient, look.palette.dayAmbientColor, "noon ambient");
    ExpectColour(noon.skyTint, look.sky, "noon sky tint");
    ExpectColour(noon.sunColor, Color::White(), "noon sun colour");
    ExpectColour(noon.fogColor, look.fog, "noon fog");
    EXPECT_FLOAT_EQ(noon.skyExposure, look.palette.dayExposure);
    EXPECT_FLOAT_EQ(noon.sunIntensity, 1.3f);

    const DayNightLook midnight = look(0.0f);
    ExpectColour(midnight.ambient, look.palette.nightAmbientColor, "midnight ambient");
    ExpectColour(midnight.fogColor, look.palette.nightFogColor, "midnight fog");
    EXPECT_FLOAT_EQ(midnight.skyExposure, look.palette.nightExposure);
    EXPECT_FLOAT_EQ(midnight.sunIntensity, 0.0f);
}

TEST(DayNightLook, TheFogDarkensThroughTheEvening) {
    const LookAt look;
    // Above any sum met here (noon fog adds up to 2.36), so the first comparison passes.
    float previous = 10.0f;
    for (float hour : {12.0f, 17.0f, 17.5f, 18.0f, 21.0f}) {
        const Color fog = look(hour).fogColor;
        const float brightness = fog.r + fog.g + fog.b;
        EXPECT_LE(brightness, previous) << hour;
        previous = brightness;
    }
    EXPECT_LT(previous, 0.2f);
}

TEST(DayNightLook, TheSunRisesAtSixAndStandsOverheadAtNoon) {
    // The pitch grows 15 degrees an hour from 6:00: (12 - 6) * 15 = 90.
    EXPECT_FLOAT_EQ(DayNightLook::SunAngles(6.0f).x, 0.0f);
    EXPECT_FLOAT_EQ(DayNightLook::SunAngles(12.0f).x, 90.0f);
    EXPECT_FLOAT_EQ(DayNightLook::SunAngles(18.0f).x, 180.0f);
    EXPECT_FLOAT_EQ(DayNightLook::SunAngles(12.0f).y, 170.0f);
}

}  // namespace
}  // namespace ic
