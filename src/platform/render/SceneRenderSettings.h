#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/AssetRef.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace ic {

// A scene's lighting environment, saved with the scene: copied into
// RenderSettings when the object wakes, so loading a scene brings its sky,
// fog and ambient light with it.
class SceneRenderSettings final : public Component {
    IC_COMPONENT(SceneRenderSettings)
public:
    AmbientMode ambientMode = kLightingDefaults.ambientMode;
    Color ambientLight = kLightingDefaults.ambientLight;
    Color ambientSkyColor = kLightingDefaults.ambientSkyColor;
    Color ambientEquatorColor = kLightingDefaults.ambientEquatorColor;
    Color ambientGroundColor = kLightingDefaults.ambientGroundColor;
    float ambientIntensity = kLightingDefaults.ambientIntensity;
    bool fog = kLightingDefaults.fog;
    Color fogColor = kLightingDefaults.fogColor;
    FogMode fogMode = kLightingDefaults.fogMode;
    float fogDensity = kLightingDefaults.fogDensity;
    float fogStartDistance = kLightingDefaults.fogStartDistance;
    float fogEndDistance = kLightingDefaults.fogEndDistance;
    AssetRef<Material> skybox;
    Ref<Light> sun;
    float reflectionIntensity = kLightingDefaults.reflectionIntensity;

    void Apply() const;

    void Awake() override { Apply(); }
    void Fields(FieldVisitor& f) override;
};

}  // namespace ic
