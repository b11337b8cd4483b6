/*
 * Drives the scene's lighting from one shared hour, timeSlider. Start records the scene's own sky
 * tint and fog, then launches the Clock routine, which moves the hour on and writes sun, sky,
 * ambient light and fog every frame. Update reads the same hour for the label, the night flag, the
 * glowing materials and the light budget, but does nothing until a Player is set. OnDisable puts
 * the sky copy and the shared materials back to their day state.
 */
#include "world/DayNightManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/FakeLight.h"
#include "platform/render/FakeLightHub.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"
#include "world/DayNightClock.h"

namespace ic {

IC_REGISTER_COMPONENT(DayNightManager);

namespace {

constexpr const char* kTint = "_Tint";
constexpr const char* kExposure = "_Exposure";

}  // namespace

void DayNightManager::Fields(FieldVisitor& f) {
    f("timeText", timeText);
    f("tipePergerakan", tipePergerakan);
    f("directionalLight", directionalLight);
    f("timeSlider", timeSlider);
    f("durasiSiklusMenit", durasiSiklusMenit);
    palette.Fields(f);
    f("Player", Player);
    f("nightMaterials", nightMaterials);
    f("nightEmissionColor", nightEmissionColor);
    f("realLightDistance", realLightDistance);
    f("maxRealLights", maxRealLights);
    f("updateInterval", updateInterval);
}

void DayNightManager::SetPlayer(Transform* newPlayer) { Player = newPlayer; }

// Has to run before NightFactor means anything: an empty curve returns 0, which reads as day at
// every hour.
void DayNightManager::InisialisasiKurvaWaktu() { dayNightCurve_ = DayNightCurve::Build(); }

void DayNightManager::ForceColorAmbientMode() { RenderSettings::ambientMode = AmbientMode::Flat; }

void DayNightManager::Start() {
    InisialisasiKurvaWaktu();
    // The scene's sky asset is shared with every scene that names it: change a copy.
    if (RenderSettings::skybox) {
        currentSkyboxMaterial_ = RenderSettings::skybox->Clone();
        RenderSettings::skybox = currentSkyboxMaterial_;
        if (currentSkyboxMaterial_->HasColor(kTint)) defaultSkyboxTint_ = currentSkyboxMaterial_->GetColor(kTint);
    }
    // Taken before the routine starts, because UpdateVisuals overwrites the scene's fog colour.
    dayFogColor_ = RenderSettings::fogColor;
    RefreshLightCache();
    FakeLightHub::realLightDistance = realLightDistance;
    ForceColorAmbientMode();
    lastNightState_ = false;
    // Agrees with lastNightState_ set above, so a scene that opens at night still sees a change in
    // the first Update with a player and lights up.
    ApplyNightMaterials(false);
    StartRoutine(Clock());
}

Routine DayNightManager::Clock() {
    while (true) {
        // Tested every frame, so switching the mode while running stops or restarts the clock, and
        // the visuals still follow a timeSlider set by hand.
        if (tipePergerakan == LightMode::Animasi) {
            timeSlider = DayNightClock::Advance(timeSlider, Time::deltaTime(), durasiSiklusMenit);
        }
        UpdateVisuals(NightFactor());
        // Hands control back until the next frame; without it the loop would never end.
        co_await NextFrame();
    }
}

void DayNightManager::UpdateVisuals(float lerpFactor) {
    // Blends from the recorded tint and fog, not from last frame's output, so the tinting can't
    // build up over time.
    const DayNightLook look = DayNightLook::At(timeSlider, lerpFactor, palette, defaultSkyboxTint_, dayFogColor_);
    ForceColorAmbientMode();
    RenderSettings::ambientLight = look.ambient;
    RenderSettings::fogColor = look.fogColor;
    if (Material* sky = currentSkyboxMaterial_.get()) {
        // Sky shaders differ, so each property is written only if the material has it.
        if (sky->HasColor(kTint)) sky->SetColor(kTint, look.skyTint);
        if (sky->HasFloat(kExposure)) sky->SetFloat(kExposure, look.skyExposure);
    }
    Light* sun = directionalLight.get();
    if (!sun) return;
    sun->intensity = look.sunIntensity;
    sun->color = look.sunColor;
    // In both modes: a fixed hour still has its own sun.
    sun->transform().SetLocalEulerAngles(DayNightLook::SunAngles(timeSlider));
}

void DayNightManager::Update() {
    if (!Player) return;
    if (Player != lastPlayerRef_.get()) {
        FakeLightHub::player = Player;
        lastPlayerRef_ = Player;
    }
    if (timeText) timeText->text = DayNightClock::Format(timeSlider);
    // The curve crosses 0.5 at 5:30 and 17:30, so the windows and lamps switch at those times.
    const bool night = NightFactor() > 0.5f;
    FakeLightHub::realLightDistance = realLightDistance;
    FakeLightHub::isNight = night;
    // Shared materials are touched only when night begins or ends, not every frame.
    if (night != lastNightState_) {
        lastNightState_ = night;
        ApplyNightMaterials(night);
    }
    timer_ += Time::deltaTime();
    if (timer_ >= updateInterval) {
        // Time past the interval is dropped: at 0.03 s a frame, an interval of 0.2 fires on every
        // seventh frame, at 0.21 s.
        timer_ = 0.0f;
        OptimizeLights();
    }
}

void DayNightManager::ApplyNightMaterials(bool isNight) {
    // All four channels are doubled, alpha included, so white becomes (2, 2, 2, 2).
    const Color glow(nightEmissionColor.r * 2, nightEmissionColor.g * 2, nightEmissionColor.b * 2,
                     nightEmissionColor.a * 2);
    for (const AssetRef<Material>& material : nightMaterials) {
        if (!material) continue;
        if (isNight) {
            material->EnableKeyword("_EMISSION");
            material->SetColor("_EmissionColor", glow);
        } else {
            material->DisableKeyword("_EMISSION");
            material->SetColor("_EmissionColor", Color::Clear());
        }
    }
}

void DayNightManager::OptimizeLights() {
    const Transform* player = Player.get();
    if (!player) return;
    // Uses the night flag that Update stores in the hub, so a direct call sees the state of the
    // last Update.
    lightBudget_.Apply(allLights_, FakeLightHub::isNight, player->position(), maxRealLights);
}

void DayNightManager::RefreshLightCache() {
    allLights_.clear();
    for (FakeLight* lamp : FindObjectsOfType<FakeLight>()) {
        // Lamps that are disabled now, or created later, stay out of the budget until this runs
        // again.
        if (lamp->enabled()) allLights_.emplace_back(lamp);
    }
}

void DayNightManager::OnDisable() {
    if (Material* sky = currentSkyboxMaterial_.get()) {
        if (sky->HasFloat(kExposure)) sky->SetFloat(kExposure, palette.dayExposure);
        if (sky->HasColor(kTint)) sky->SetColor(kTint, defaultSkyboxTint_);
    }
    // The materials are shared assets: a later scene must not inherit the night.
    ApplyNightMaterials(false);
    // Matches the materials just switched off, so a later Update at night turns them on again.
    lastNightState_ = false;
}

}  // namespace ic
