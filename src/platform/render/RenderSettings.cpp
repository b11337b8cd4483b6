/*
 * Holds the storage for the scene's lighting values and puts them back to their defaults. The
 * values are shared by the whole program, and both the starting values and Reset take them from
 * kLightingDefaults, so the two agree. A new setting needs a line in each place, or it will carry
 * over from one scene to the next.
 */
#include "platform/render/RenderSettings.h"

#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace ic {

// kLightingDefaults is constexpr, so it has its values before these are set, whatever order the
// program's statics start in.
AmbientMode RenderSettings::ambientMode = kLightingDefaults.ambientMode;
Color RenderSettings::ambientLight = kLightingDefaults.ambientLight;
Color RenderSettings::ambientSkyColor = kLightingDefaults.ambientSkyColor;
Color RenderSettings::ambientEquatorColor = kLightingDefaults.ambientEquatorColor;
Color RenderSettings::ambientGroundColor = kLightingDefaults.ambientGroundColor;
float RenderSettings::ambientIntensity = kLightingDefaults.ambientIntensity;
bool RenderSettings::fog = kLightingDefaults.fog;
Color RenderSettings::fogColor = kLightingDefaults.fogColor;
FogMode RenderSettings::fogMode = kLightingDefaults.fogMode;
float RenderSettings::fogDensity = kLightingDefaults.fogDensity;
float RenderSettings::fogStartDistance = kLightingDefaults.fogStartDistance;
float RenderSettings::fogEndDistance = kLightingDefaults.fogEndDistance;
std::shared_ptr<Material> RenderSettings::skybox;
Ref<Light> RenderSettings::sun;
float RenderSettings::reflectionIntensity = kLightingDefaults.reflectionIntensity;

void RenderSettings::Reset() {
    ambientMode = kLightingDefaults.ambientMode;
    ambientLight = kLightingDefaults.ambientLight;
    ambientSkyColor = kLightingDefaults.ambientSkyColor;
    ambientEquatorColor = kLightingDefaults.ambientEquatorColor;
    ambientGroundColor = kLightingDefaults.ambientGroundColor;
    ambientIntensity = kLightingDefaults.ambientIntensity;
    fog = kLightingDefaults.fog;
    fogColor = kLightingDefaults.fogColor;
    fogMode = kLightingDefaults.fogMode;
    fogDensity = kLightingDefaults.fogDensity;
    fogStartDistance = kLightingDefaults.fogStartDistance;
    fogEndDistance = kLightingDefaults.fogEndDistance;
    // Drops only this reference; the material lives on while others share it.
    skybox.reset();
    // With no sun set, RenderScene::Collect chooses the brightest directional light again.
    sun.Reset();
    reflectionIntensity = kLightingDefaults.reflectionIntensity;
}

}  // namespace ic
