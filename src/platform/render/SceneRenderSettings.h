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
    AssetRef<Material> skybox;
    Ref<Light> sun;
    float reflectionIntensity = 1.0f;

    void Apply() const;

    void Awake() override { Apply(); }
    void Fields(FieldVisitor& f) override;
};

}  // namespace ic
