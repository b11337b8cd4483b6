/*
 * Works out the sky, ground and sun colours for the current moment from the skybox material, or
 * from the Sky shader's property defaults when no skybox is set. Everything is computed afresh on
 * each call, so edits to the material or the sun show up in the next result.
 */
#include "platform/render/Environment.h"

#include <glm/common.hpp>

#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Shader.h"

namespace ic {
namespace {

// The sky of a clear day at tint 0.5 and exposure 1.
constexpr glm::vec3 kZenith{0.28f, 0.48f, 0.86f};
constexpr glm::vec3 kHorizon{0.78f, 0.86f, 0.95f};

Color Scaled(const glm::vec3& rgb, float scale) { return {rgb.r * scale, rgb.g * scale, rgb.b * scale, 1}; }

}  // namespace

Environment Environment::Current() { return With(Light::Sun()); }

Environment Environment::With(const Light* sun) {
    const Material* sky = RenderSettings::skybox.get();
    const Shader& skyShader = *Shader::Find("Sky");
    // Without a skybox the name must be a property of the Sky shader, because the lookup's result
    // is used unchecked.
    auto colour = [&](const char* name) {
        return sky ? sky->GetColor(name) : Color::FromVec4(skyShader.FindProperty(name)->defaultValue);
    };
    auto number = [&](const char* name) {
        return sky ? sky->GetFloat(name) : skyShader.FindProperty(name)->defaultValue.x;
    };
    const Color tint = colour("_Tint");
    // Doubling makes a tint of 0.5 neutral: 0.5 * 2 = 1 leaves the base colours as they are.
    const glm::vec3 tint2 = glm::vec3(tint.r, tint.g, tint.b) * 2.0f;
    const float exposure = number("_Exposure");
    // Thickness up to 1 leaves the zenith alone, 3 mixes it halfway to the horizon colour, (3 - 1)
    // * 0.25 = 0.5, and 5 replaces it.
    const float thickness = glm::clamp(number("_AtmosphereThickness"), 0.0f, 5.0f);

    Environment env;
    // A thicker atmosphere pales the zenith towards the horizon colour.
    const glm::vec3 zenith = glm::mix(kZenith, kHorizon, glm::clamp((thickness - 1.0f) * 0.25f, 0.0f, 1.0f));
    env.zenithColor = Scaled(zenith * tint2, exposure);
    env.horizonColor = Scaled(kHorizon * tint2, exposure);
    const Color ground = colour("_GroundColor");
    // The ground takes the exposure but not the sky's tint.
    env.groundColor = Scaled({ground.r, ground.g, ground.b}, exposure);
    env.skyColor = Scaled((zenith + kHorizon) * 0.5f * tint2, exposure);
    env.sunSize = number("_SunSize");
    if (sun) {
        // The light's direction points away from the sun, hence the sign. Without a sun, toSun
        // keeps its default and stays a unit vector.
        env.toSun = -sun->direction();
        env.sunColor = Scaled({sun->color.r, sun->color.g, sun->color.b}, sun->intensity);
    } else {
        env.sunColor = Color::Black();
    }
    return env;
}

}  // namespace ic
