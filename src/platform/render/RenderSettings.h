#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"

namespace ic {

class Light;
class Material;

enum class AmbientMode { Flat = 0, Trilight = 1 };
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// The scene's lighting environment (a static hub): ambient light, fog, the
// sky material and the sun. SceneRenderSettings sets it when a scene loads;
// the game changes it at run time (day and night, the fog setting).
class RenderSettings {
public:
    static AmbientMode ambientMode;
    // Flat mode uses ambientLight; trilight blends sky (up), equator and ground (down) colours.
    static Color ambientLight;
    static Color ambientSkyColor;
    static Color ambientEquatorColor;
    static Color ambientGroundColor;
    static float ambientIntensity;

    static bool fog;
    static Color fogColor;
    static FogMode fogMode;
    static float fogDensity;
    static float fogStartDistance;
    static float fogEndDistance;

    // A material on the "Sky" shader; none draws the default sky.
    static std::shared_ptr<Material> skybox;
    // The light that shades the sky's sun disc and casts shadows; when unset,
    // the brightest enabled directional light.
    static Ref<Light> sun;
    // Scales what reflection probes and the sky add to smooth surfaces.
    static float reflectionIntensity;

    // Back to the values of a new scene.
    static void Reset();
};

}  // namespace ic
