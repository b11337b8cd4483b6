#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/AssetRef.h"
#include "platform/render/LightBudget.h"
#include "world/DayNightCurve.h"
#include "world/DayNightLook.h"

namespace ic {

class FakeLight;
class Light;
class Material;
class Text;
class Transform;

// The driving scene's clock, and the world following it: sun, sky, ambient
// light, fog, glowing windows at night, the clock label, and the budget of
// real lights among the street lamps near the player.
class DayNightManager final : public Component {
    IC_COMPONENT(DayNightManager)
public:
    // Animasi: the clock runs. None: it stands at timeSlider.
    enum class LightMode { Animasi = 0, None = 1 };

    Ref<Text> timeText;
    LightMode tipePergerakan = LightMode::Animasi;
    Ref<Light> directionalLight;
    float timeSlider = 12.0f;
    // Real minutes a day takes at day speed (the night runs faster).
    float durasiSiklusMenit = 5.0f;
    DayNightPalette palette;
    Ref<Transform> Player;
    std::vector<AssetRef<Material>> nightMaterials;
    // Applied doubled.
    Color nightEmissionColor = Color::White();
    float realLightDistance = 60.0f;
    int maxRealLights = 5;
    float updateInterval = 0.2f;

    void SetPlayer(Transform* newPlayer);
    void UpdateVisuals(float lerpFactor);
    void ApplyNightMaterials(bool isNight);
    void OptimizeLights();
    void RefreshLightCache();
    void InisialisasiKurvaWaktu();
    void ForceColorAmbientMode();

    // The night factor of the current hour (raw, before clamping).
    float NightFactor() const { return dayNightCurve_.Evaluate(timeSlider); }
    const std::vector<Ref<FakeLight>>& lights() const { return allLights_; }
    // The sky this component changes: a copy of the scene's, none without one.
    const std::shared_ptr<Material>& skyMaterial() const { return currentSkyboxMaterial_; }
    const LightBudget& lightBudget() const { return lightBudget_; }

    void Fields(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    Routine Clock();

    std::vector<Ref<FakeLight>> allLights_;
    LightBudget lightBudget_;
    float timer_ = 0.0f;
    Ref<Transform> lastPlayerRef_;
    bool lastNightState_ = false;
    std::shared_ptr<Material> currentSkyboxMaterial_;
    DayNightCurve dayNightCurve_;
    Color defaultSkyboxTint_{0.5f, 0.5f, 0.5f, 1.0f};
    Color dayFogColor_;
};

template <>
struct FieldEnum<DayNightManager::LightMode>
    : FieldEnumRange<DayNightManager::LightMode::Animasi, DayNightManager::LightMode::None> {};

}  // namespace ic
