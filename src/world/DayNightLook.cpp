/*
 * Computes every colour, brightness and angle of the scene for one hour as plain values, without
 * touching the scene. At blends day to night by the clamped night factor first, then lays the
 * sunrise and sunset glow over the result.
 */
#include "world/DayNightLook.h"

#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Maths.h"

namespace ic {
namespace {

// The sun's peak brightness at noon.
constexpr float kSunIntensity = 1.3f;
// How far the dusk glow pulls the fog towards the orange of the sky.
constexpr float kFogGlow = 0.35f;

Color Mix(const Color& a, const Color& b, float t) { return Color::FromVec4(maths::Lerp(a.ToVec4(), b.ToVec4(), t)); }

}  // namespace

void DayNightPalette::Fields(FieldVisitor& f) {
    f("dayExposure", dayExposure);
    f("nightExposure", nightExposure);
    f("dayAmbientColor", dayAmbientColor);
    f("nightAmbientColor", nightAmbientColor);
    f("skyboxOrangeTint", skyboxOrangeTint);
    f("ambientOrangeTint", ambientOrangeTint);
    f("nightFogColor", nightFogColor);
}

float DayNightLook::GlowAt(float hour) {
    float g = 0.0f;
    if (hour >= 5.0f && hour <= 6.0f) {
        // A triangle peaking mid-hour: 5.25 gives 1 - 0.25 * 2 = 0.5.
        g = 1.0f - std::abs(hour - 5.5f) * 2.0f;
    } else if (hour >= 17.0f && hour <= 18.0f) {
        g = 1.0f - std::abs(hour - 17.5f) * 2.0f;
    }
    return maths::Clamp01(g);
}

DayNightLook DayNightLook::At(float hour, float nightFactor, const DayNightPalette& palette, const Color& skyTint,
                              const Color& dayFog) {
    DayNightLook look;
    look.glow = GlowAt(hour);
    // The raw curve falls to -1.375 in the day, which would push the sun to 1.3 * 2.375, about
    // 3.1.
    look.night = maths::Clamp01(nightFactor);
    const float k = look.night;
    // The glow is mixed in last, so at its peak the ambient is purely the orange tint, whatever
    // the night factor.
    look.ambient = Mix(Mix(palette.dayAmbientColor, palette.nightAmbientColor, k), palette.ambientOrangeTint, look.glow);
    look.skyTint = Mix(skyTint, palette.skyboxOrangeTint, look.glow);
    // Half way into night the default palette gives 1 + 0.5 * (0.15 - 1) = 0.575.
    look.skyExposure = palette.dayExposure + k * (palette.nightExposure - palette.dayExposure);
    look.sunIntensity = kSunIntensity * (1.0f - k);
    look.sunColor = Mix(Color::White(), palette.skyboxOrangeTint, look.glow);
    look.fogColor = Mix(Mix(dayFog, palette.nightFogColor, k), palette.skyboxOrangeTint, look.glow * kFogGlow);
    return look;
}

// Each hour turns the sun 15 degrees: noon gives 90, midnight -90.
glm::vec3 DayNightLook::SunAngles(float hour) { return {(hour - 6.0f) / 24.0f * 360.0f, 170.0f, 0.0f}; }

}  // namespace ic
