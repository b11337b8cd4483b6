#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Color.h"

namespace ic {

class FieldVisitor;

// The colours and exposures the day and night cycle blends between.
struct DayNightPalette {
    float dayExposure = 1.0f;
    float nightExposure = 0.15f;
    Color dayAmbientColor{0.5f, 0.5f, 0.5f, 1.0f};
    Color nightAmbientColor{0.06f, 0.06f, 0.09f, 1.0f};
    // Sky tint and sun colour at the peak of sunrise and sunset.
    Color skyboxOrangeTint{0.85f, 0.45f, 0.25f, 1.0f};
    Color ambientOrangeTint{0.65f, 0.35f, 0.2f, 1.0f};
    // The scene's own fog would glow at midnight: it darkens to this.
    Color nightFogColor{0.03f, 0.035f, 0.05f, 1.0f};

    void Fields(FieldVisitor& f);
};

// What the world looks like at one hour.
struct DayNightLook {
    // The sunrise and sunset glow: 1 at 5:30 and 17:30, 0 at 5, 6, 17 and 18 and beyond.
    float glow = 0.0f;
    // The night factor clamped to 0..1.
    float night = 0.0f;
    Color ambient;
    Color skyTint;
    float skyExposure = 1.0f;
    float sunIntensity = 0.0f;
    Color sunColor;
    Color fogColor;

    static float GlowAt(float hour);
    // `nightFactor` is the raw curve value; `skyTint` and `dayFog` are the
    // scene's own sky tint and fog colour.
    static DayNightLook At(float hour, float nightFactor, const DayNightPalette& palette, const Color& skyTint,
                           const Color& dayFog);
    // The sun's local Euler angles in degrees: on the horizon at 6:00,
    // overhead at noon, on the other horizon at 18:00.
    static glm::vec3 SunAngles(float hour);
};

}  // namespace ic
