/*
 * Quiets a vehicle in the scene named "Menu" and keeps its reflection probe in step with the game
 * hour. Awake settles which kind of scene this is, Start puts the probe under script control and
 * renders it once in either kind, and Update asks for later renders only outside the menu.
 * lastRenderedHour links them: each render made from the clock records its hour there, and
 * NeedsRender compares against it.
 */
#include "vehicle/VehicleManager.h"

#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/vehicle/VehicleEngineSound.h"

namespace ic {

IC_REGISTER_COMPONENT(VehicleManager);

void VehicleManager::Fields(FieldVisitor& f) {
    f("Audio", Audio);
    f("Exhaust", Exhaust);
    f("vehicleReflectionProbe", vehicleReflectionProbe);
    f("lastRenderedHour", lastRenderedHour);
}

void VehicleManager::Awake() {
    vehicleAudio = GetComponent<VehicleEngineSound>();
    isPlayScene = SceneManager::Get().GetActiveScene().name() != "Menu";
    if (isPlayScene) return;
    if (vehicleAudio) vehicleAudio->SetEnabled(false);
    if (Audio) Audio->SetActive(false);
    if (Exhaust) Exhaust->SetActive(false);
}

float VehicleManager::IntensityForHour(float h) {
    if (h >= 5 && h < 6) return 1.35f;
    if (h >= 6 && h < 17) return 1.25f;
    if (h >= 17 && h < 18) return 1.35f;
    return 1.4f;
}

bool VehicleManager::NeedsRender(float h, float last) {
    // At dawn and dusk a sixth of an hour must pass: last 5.0 and h 5.1 waits, h 5.2 renders.
    if ((h >= 5 && h <= 6) || (h >= 17 && h <= 18)) return std::abs(h - last) >= 0.166f;
    // A render inside the day sets last above 6, which stops this branch from firing again until
    // the next morning.
    if (h > 6 && h < 17) return last < 6;
    if (h > 18 || h < 5) return last >= 17 && last <= 18;
    return false;
}

void VehicleManager::Start() {
    if (!vehicleReflectionProbe) return;
    vehicleReflectionProbe->mode = ReflectionProbeMode::Realtime;
    vehicleReflectionProbe->refreshMode = ReflectionProbeRefreshMode::ViaScripting;
    if (hour_) {
        ForceInitialRender(hour_());
    } else {
        vehicleReflectionProbe->intensity = 1.25f;
        vehicleReflectionProbe->RenderProbe();
    }
}

void VehicleManager::ForceInitialRender(float hour) {
    if (!vehicleReflectionProbe) return;
    vehicleReflectionProbe->intensity = IntensityForHour(hour);
    lastRenderedHour = hour;
    vehicleReflectionProbe->RenderProbe();
}

void VehicleManager::Update() {
    if (!isPlayScene || !vehicleReflectionProbe || !hour_) return;
    const float h = hour_();
    if (!NeedsRender(h, lastRenderedHour)) return;
    // Recorded before the routine runs, so the next frame does not queue the same render again.
    lastRenderedHour = h;
    vehicleReflectionProbe->intensity = IntensityForHour(h);
    StartRoutine(RenderAtEndOfFrame());
}

Routine VehicleManager::RenderAtEndOfFrame() {
    co_await EndOfFrame();
    // Tested again because the probe may have gone while the routine waited.
    if (vehicleReflectionProbe) vehicleReflectionProbe->RenderProbe();
}

}  // namespace ic
