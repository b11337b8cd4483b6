/*
 * Checks that static render state doesn't carry over from one engine to the next. Each HubCase
 * names a hub and pairs a function that changes its values with one that tells whether the
 * defaults are back. ExpectEnginesResetHubs gets the whole table and does the checking.
 */
#include <gtest/gtest.h>

#include "platform/core/Color.h"
#include "platform/render/FakeLightHub.h"
#include "platform/render/Material.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSettings.h"
#include "support/HubResetCheck.h"

namespace ic::test {
namespace {

// Compares the lighting fields with kLightingDefaults, including some that the case below doesn't
// change. Skybox and sun have no entry to compare with and must simply be empty. A lighting field
// added to RenderSettings needs a line here, or its reset goes unchecked.
bool LightingAtDefault() {
    const LightingDefaults& d = kLightingDefaults;
    return RenderSettings::ambientMode == d.ambientMode && RenderSettings::ambientLight == d.ambientLight &&
           RenderSettings::ambientSkyColor == d.ambientSkyColor &&
           RenderSettings::ambientEquatorColor == d.ambientEquatorColor &&
           RenderSettings::ambientGroundColor == d.ambientGroundColor &&
           RenderSettings::ambientIntensity == d.ambientIntensity && RenderSettings::fog == d.fog &&
           RenderSettings::fogColor == d.fogColor && RenderSettings::fogMode == d.fogMode &&
           RenderSettings::fogDensity == d.fogDensity && RenderSettings::fogStartDistance == d.fogStartDistance &&
           RenderSettings::fogEndDistance == d.fogEndDistance &&
           RenderSettings::reflectionIntensity == d.reflectionIntensity && !RenderSettings::skybox &&
           !RenderSettings::sun;
}

TEST(RenderHubs, LightingQualityAndLampsStartEveryEngineAfresh) {
    const HubCase hubs[] = {
        {"RenderSettings",
         [] {
             // Each value has to differ from its default, or a missing reset would go unnoticed.
             RenderSettings::ambientMode = AmbientMode::Trilight;
             RenderSettings::ambientSkyColor = Color::Red();
             RenderSettings::ambientIntensity = 2.0f;
             RenderSettings::fog = true;
             RenderSettings::fogColor = Color::Red();
             RenderSettings::fogMode = FogMode::Linear;
             RenderSettings::fogEndDistance = 40.0f;
             RenderSettings::reflectionIntensity = 0.2f;
             RenderSettings::skybox = Material::Create("Sky");
         },
         LightingAtDefault},
        {"RenderQuality",
         [] {
             RenderQuality::SetQualityLevel(RenderQuality::kHigh);
             RenderProfile tier;
             tier.name = "Tier";
             // Both the level and an explicit profile are set, because a profile left behind would
             // hide the level's own. The check therefore reads the level and the profile's name.
             RenderQuality::SetRenderProfile(tier);
             RenderQuality::SetVSyncCount(0);
             // llvmpipe is Mesa's software rasterizer, so this name should turn softwareGl on and
             // give the reset something to clear.
             RenderQuality::SetGlRenderer("llvmpipe (LLVM 15.0.6, 256 bits)", 2);
         },
         [] {
             return RenderQuality::GetQualityLevel() == RenderQuality::kMedium &&
                    RenderQuality::activeProfile().name == "Medium" && RenderQuality::vSyncCount() == 1 &&
                    !RenderQuality::softwareGl();
         }},
        {"FakeLightHub",
         [] {
             // The player isn't set here; the check only requires that it is null.
             FakeLightHub::isNight = true;
             FakeLightHub::realLightDistance = 5.0f;
         },
         [] { return !FakeLightHub::isNight && FakeLightHub::realLightDistance == 60.0f && !FakeLightHub::player; }},
    };
    ExpectEnginesResetHubs(hubs);
}

}  // namespace
}  // namespace ic::test
