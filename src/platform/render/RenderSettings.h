#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/core/FieldEnum.h"
#include "platform/core/Ref.h"

namespace ic {

class Light;
class Material;

enum class AmbientMode { Flat = 0, Trilight = 1 };

template <>
struct FieldEnum<AmbientMode> : FieldEnumRange<AmbientMode::Flat, AmbientMode::Trilight> {};

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

template <>
struct FieldEnum<FogMode> : FieldEnumRange<FogMode::Linear, FogMode::ExponentialSquared> {};

// The lighting of a scene that sets none of its own.
struct LightingDefaults {
    AmbientMode ambientMode = AmbientMode::Flat;
    Color ambientLight{0.212f, 0.227f, 0.259f, 1};
    Color ambientSkyColor{0.212f, 0.227f, 0.259f, 1};
    Color ambientEquatorColor{0.114f, 0.125f, 0.133f, 1};
    Color ambientGroundColor{0.047f, 0.043f, 0.035f, 1};
    float ambientIntensity = 1.0f;
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    float reflectionIntensity = 1.0f;
};
inline constexpr LightingDefaults kLightingDefaults{};

// The scene's lighting environment (a static hub): ambient light, fog, the
// sky material and the sun. SceneRenderSettings sets it when a scene loads;
// the game changes it at run time (day and night, the fog setting).
class RenderSettings {
public:
    static AmbientMode& ambientMode;
    // Flat mode uses ambientLight; trilight blends sky (up), equator and ground (down) colours.
    static Color& ambientLight;
    static Color& ambientSkyColor;
    static Color& ambientEquatorColor;
    static Color& ambientGroundColor;
    static float& ambientIntensity;

    static bool& fog;
    static Color& fogColor;
    static FogMode& fogMode;
    static float& fogDensity;
    static float& fogStartDistance;
    static float& fogEndDistance;

    // A material on the "Sky" shader; none draws the default sky.
    static std::shared_ptr<Material>& skybox;
    // The light that shades the sky's sun disc and casts shadows; when unset,
    // the brightest enabled directional light.
    static Ref<Light>& sun;
    // Scales what reflection probes and the sky add to smooth surfaces.
    static float& reflectionIntensity;

    // Back to the values of a new scene; every engine does so when it starts and stops.
    static void Reset();

private:
    // The names above are views of this one record, so a reset cannot miss one.
    struct Settings : LightingDefaults {
        std::shared_ptr<Material> skybox;
        Ref<Light> sun;
    };
    static Settings settings_;
};

}  // namespace ic
