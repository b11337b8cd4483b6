#include "platform/render/RenderSettings.h"

#include "platform/render/Light.h"
#include "platform/render/Material.h"

namespace ic {
namespace {

struct Defaults {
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
constexpr Defaults kDefaults;

}  // namespace

AmbientMode RenderSettings::ambientMode = kDefaults.ambientMode;
Color RenderSettings::ambientLight = kDefaults.ambientLight;
Color RenderSettings::ambientSkyColor = kDefaults.ambientSkyColor;
Color RenderSettings::ambientEquatorColor = kDefaults.ambientEquatorColor;
Color RenderSettings::ambientGroundColor = kDefaults.ambientGroundColor;
float RenderSettings::ambientIntensity = kDefaults.ambientIntensity;
bool RenderSettings::fog = kDefaults.fog;
Color RenderSettings::fogColor = kDefaults.fogColor;
FogMode RenderSettings::fogMode = kDefaults.fogMode;
float RenderSettings::fogDensity = kDefaults.fogDensity;
float RenderSettings::fogStartDistance = kDefaults.fogStartDistance;
float RenderSettings::fogEndDistance = kDefaults.fogEndDistance;
std::shared_ptr<Material> RenderSettings::skybox;
Ref<Light> RenderSettings::sun;
float RenderSettings::reflectionIntensity = kDefaults.reflectionIntensity;

void RenderSettings::Reset() {
    ambientMode = kDefaults.ambientMode;
    ambientLight = kDefaults.ambientLight;
    ambientSkyColor = kDefaults.ambientSkyColor;
    ambientEquatorColor = kDefaults.ambientEquatorColor;
    ambientGroundColor = kDefaults.ambientGroundColor;
    ambientIntensity = kDefaults.ambientIntensity;
    fog = kDefaults.fog;
    fogColor = kDefaults.fogColor;
    fogMode = kDefaults.fogMode;
    fogDensity = kDefaults.fogDensity;
    fogStartDistance = kDefaults.fogStartDistance;
    fogEndDistance = kDefaults.fogEndDistance;
    skybox.reset();
    sun.Reset();
    reflectionIntensity = kDefaults.reflectionIntensity;
}

}  // namespace ic
