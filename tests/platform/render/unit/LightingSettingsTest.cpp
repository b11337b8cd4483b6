/*
 * Checks the scene-wide lighting state and the objects that read or set it: the choice of sun, the
 * sky, reflection probes, scene settings, light pools and quality profiles. Most tests change
 * static fields in RenderSettings, FakeLightHub or RenderQuality and then read the result through
 * another type. Because that state is shared, the order of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Environment.h"
#include "platform/render/FakeLightHub.h"
#include "platform/render/Light.h"
#include "platform/render/LightPool.h"
#include "platform/render/Material.h"
#include "platform/render/ReflectionProbe.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneRenderSettings.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

class Lighting : public test::EngineFixture {
protected:
    Light* Sun(float intensity) {
        Light* light = SceneObject::Create("Sun")->AddComponent<Light>();
        light->type = LightType::Directional;
        light->intensity = intensity;
        return light;
    }
};

TEST_F(Lighting, TheSunIsTheNamedLightElseTheBrightestDirectionalOne) {
    EXPECT_EQ(Light::Sun(), nullptr);
    Sun(0.5f);
    Light* bright = Sun(1.3f);
    // The named light is the dimmest of the three, so it can win only by being named.
    Light* named = Sun(0.2f);
    EXPECT_EQ(Light::Sun(), bright);
    RenderSettings::sun = named;
    EXPECT_EQ(Light::Sun(), named);
    // A disabled light can't be the sun even when named, so the choice falls back to the
    // brightest, at 1.3.
    named->SetEnabled(false);
    EXPECT_EQ(Light::Sun(), bright);
}

TEST_F(Lighting, TheSkyFollowsItsTintAndExposure) {
    RenderSettings::skybox = Material::Create("Sky");
    const Environment day = Environment::Current();
    // Scales the current value rather than setting one, so the sky's blue should drop by the same
    // factor of 0.1.
    RenderSettings::skybox->SetFloat("_Exposure", RenderSettings::skybox->GetFloat("_Exposure") * 0.1f);
    const Environment night = Environment::Current();
    EXPECT_NEAR(night.zenithColor.b, day.zenithColor.b * 0.1f, 1e-5f);
    RenderSettings::skybox->SetColor("_Tint", {0.85f, 0.45f, 0.25f, 1});
    const Environment dusk = Environment::Current();
    // Exposure is still lowered here, so the check compares two channels of one colour instead of
    // dusk with day.
    EXPECT_GT(dusk.horizonColor.r, dusk.horizonColor.b);
}

TEST_F(Lighting, AProbeKeepsTheEnvironmentOfItsLastRender) {
    SceneObject* car = SceneObject::Create("Car");
    ReflectionProbe* probe = car->AddComponent<ReflectionProbe>();
    probe->refreshMode = ReflectionProbeRefreshMode::ViaScripting;
    RenderSettings::skybox = Material::Create("Sky");
    // The returned number counts captures: waking made the first, this call the second.
    EXPECT_EQ(probe->RenderProbe(), 2) << "the first capture ran on waking";
    const Color noon = probe->skyColor();
    RenderSettings::skybox->SetFloat("_Exposure", 0.1f);
    // The new exposure must not reach the probe until it renders again.
    EXPECT_EQ(probe->skyColor(), noon);
    probe->RenderProbe();
    EXPECT_LT(probe->skyColor().b, noon.b);
}

TEST_F(Lighting, SceneSettingsArrivePutsTheScenesLightingInPlace) {
    SceneObject* holder = SceneObject::Create("Lighting");
    // The holder is inactive while the component is added and filled in, so activating it below
    // applies finished values rather than defaults.
    holder->SetActive(false);
    SceneRenderSettings* s = holder->AddComponent<SceneRenderSettings>();
    s->fog = true;
    s->fogColor = Color::Red();
    s->fogMode = FogMode::Linear;
    s->ambientMode = AmbientMode::Trilight;
    s->skybox.Set(Material::Create("Sky", "Dusk"));
    s->sun = Sun(1.0f);
    holder->SetActive(true);
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogColor, Color::Red());
    EXPECT_EQ(RenderSettings::fogMode, FogMode::Linear);
    EXPECT_EQ(RenderSettings::ambientMode, AmbientMode::Trilight);
    EXPECT_EQ(RenderSettings::skybox->name(), "Dusk");
    EXPECT_EQ(RenderSettings::sun.get(), s->sun.get());
}

TEST_F(Lighting, APoolShowsAtNightOnlyUnlessToldOtherwise) {
    LightPool* pool = SceneObject::Create("Pool")->AddComponent<LightPool>();
    EXPECT_FALSE(pool->isShowing());
    FakeLightHub::isNight = true;
    EXPECT_TRUE(pool->isShowing());
    pool->fade = 0;
    EXPECT_FALSE(pool->isShowing());
    pool->fade = 0.5f;
    pool->intensity = 2;
    // Fade 0.5 times intensity 2 gives 1.
    EXPECT_FLOAT_EQ(pool->strength().r, 1.0f);
    FakeLightHub::isNight = false;
    // It is day again, so only clearing nightOnly can make the pool show.
    pool->nightOnly = false;
    EXPECT_TRUE(pool->isShowing());
}

TEST_F(Lighting, AnExplicitProfileWinsOverTheQualityLevel) {
    EXPECT_EQ(RenderQuality::activeProfile().name, "Medium");
    // Level 7 is past the highest level and is clamped to kHigh.
    RenderQuality::SetQualityLevel(7);
    EXPECT_EQ(RenderQuality::GetQualityLevel(), RenderQuality::kHigh);
    EXPECT_EQ(RenderQuality::activeProfile().name, "High");
    RenderProfile phone;
    phone.name = "PhoneLow";
    phone.shadowResolution = 0;
    RenderQuality::SetRenderProfile(phone);
    // The level changes underneath while the explicit profile stays in force; the last check shows
    // that the change was kept.
    RenderQuality::SetQualityLevel(0);
    EXPECT_EQ(RenderQuality::activeProfile().name, "PhoneLow");
    // An empty profile removes the explicit one, and the level set meanwhile takes effect.
    RenderQuality::SetRenderProfile({});
    EXPECT_EQ(RenderQuality::activeProfile().name, "Low");
}

}  // namespace
}  // namespace ic
