/*
 * Runs the day-night manager frame by frame in a small scene and checks what it writes to the
 * render settings, the sun, the facade material and the street lamps. Each test picks an hour, a
 * clock mode and whether a vehicle is handed over, then steps frames and reads the results. The
 * clock mode decides only whether the hour moves; the look follows the hour either way. Lamps and
 * windows turn to night only once a vehicle is known. The render settings, time scale and lamp hub
 * are static state shared with the manager.
 */
#include <memory>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "platform/core/Maths.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/FakeLight.h"
#include "platform/render/FakeLightHub.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "support/EngineFixture.h"
#include "world/DayNightLook.h"
#include "world/DayNightManager.h"

namespace ic::test {
namespace {

// A driving scene in small: a sky, fog, a sun, a glowing facade, one street
// lamp by the road and a player's vehicle that is handed over or not.
class DayNight : public EngineFixture {
protected:
    DayNight() {
        sky_->SetColor("_Tint", Color(0.55f, 0.72f, 0.95f, 1.0f));
        sky_->SetFloat("_Exposure", 1.1f);
        RenderSettings::skybox = sky_;
        RenderSettings::fogColor = Color(0.7f, 0.78f, 0.88f, 1.0f);
        SceneObject* sun = SceneObject::Create("Sun");
        // Differs from the rotation that the hours used here give, so a sun the manager left alone
        // would show.
        sun->transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
        sun_ = sun->AddComponent<Light>();
        sun_->type = LightType::Directional;

        SceneObject* post = SceneObject::Create("StreetLamp");
        // The car stays at the origin, so this puts the lamp 10 m from it.
        post->transform().SetPosition({10.0f, 0.0f, 0.0f});
        lamp_ = post->AddComponent<FakeLight>();
        lamp_->realLight = SceneObject::Create("Bulb", &post->transform())->AddComponent<Light>();
        lamp_->projectors = {SceneObject::Create("Pool", &post->transform())->AddComponent<LightPool>()};
        car_ = SceneObject::Create("Car");

        manager_ = SceneObject::Create("DayNightManager")->AddComponent<DayNightManager>();
        manager_->directionalLight = sun_;
        // The empty second entry makes every test also check that the manager copes with an unset
        // material.
        manager_->nightMaterials = {facade_, AssetRef<Material>()};
        // Same as the exposure of the stored sky.
        manager_->palette.dayExposure = 1.1f;
    }

    // Hour, mode and player are set before the first frame, so that frame already works with them.
    // It also moves a running clock on by one frame, which tests counting frames must allow for.
    void StartAt(float hour, DayNightManager::LightMode mode, bool handOver = true) {
        manager_->timeSlider = hour;
        manager_->tipePergerakan = mode;
        if (handOver) manager_->SetPlayer(&car_->transform());
        Step();
    }

    bool FacadeGlows() const { return facade_->IsKeywordEnabled("_EMISSION"); }

    std::shared_ptr<Material> sky_ = Material::Create("Sky", "Sky");
    std::shared_ptr<Material> facade_ = Material::Create("Lit", "Facade");
    Light* sun_ = nullptr;
    FakeLight* lamp_ = nullptr;
    SceneObject* car_ = nullptr;
    DayNightManager* manager_ = nullptr;
};

TEST_F(DayNight, NoonPlusSeventyFiveSecondsIsSixAndMidnightTwentyFiveLater) {
    StartAt(12.0f, DayNightManager::LightMode::Animasi);
    // Six hours at 12.5 s each are 75 s, or 4500 frames; StartAt has already run one of them.
    Step(75 * 60 - 1);
    EXPECT_NEAR(manager_->timeSlider, 18.0f, 0.01f);
    // The night runs three times as fast, so 18:00 to 24:00 takes 6 * 12.5 / 3 = 25 s. The 6 spare
    // frames add about 0.024 h after the wrap, inside the 0.05 limit.
    Step(25 * 60 + 6);
    EXPECT_LT(manager_->timeSlider, 0.05f) << "wrapped to 00:00";
}

TEST_F(DayNight, TheClockStandsWhilePausedAndWhenItsCycleIsOff) {
    StartAt(12.0f, DayNightManager::LightMode::Animasi);
    const float hour = manager_->timeSlider;
    Time::SetTimeScale(0.0f);
    Step(120);
    EXPECT_FLOAT_EQ(manager_->timeSlider, hour) << "paused";
    // Time must run again here, or the pause would hide whether the mode alone stops the clock.
    Time::SetTimeScale(1.0f);
    manager_->tipePergerakan = DayNightManager::LightMode::None;
    Step(120);
    EXPECT_FLOAT_EQ(manager_->timeSlider, hour) << "cycle off";
}

TEST_F(DayNight, AFixedNightHourGlowsAndKeepsItsOwnSun) {
    StartAt(21.0f, DayNightManager::LightMode::None);
    Step(30);
    EXPECT_FLOAT_EQ(manager_->timeSlider, 21.0f);
    EXPECT_TRUE(FakeLightHub::isNight);
    EXPECT_TRUE(FacadeGlows());
    const Color glow = facade_->GetColor("_EmissionColor");
    // The emission goes above 1, and the alpha is raised with the colour.
    EXPECT_FLOAT_EQ(glow.r, 2.0f);
    EXPECT_FLOAT_EQ(glow.a, 2.0f);
    EXPECT_FLOAT_EQ(sun_->intensity, 0.0f);
    // Even with the clock stopped, the sun stands where the hour puts it.
    const glm::vec3 angles = DayNightLook::SunAngles(21.0f);
    // At 21:00 the pitch is (21 - 6) * 15 = 225 degrees, which can read back as other Euler angles
    // for the same rotation. Comparing the forward directions avoids that.
    EXPECT_NEAR(glm::dot(sun_->transform().forward(), maths::EulerToQuat(angles) * glm::vec3(0, 0, 1)), 1.0f, 1e-4f);
}

TEST_F(DayNight, DawnSwitchesTheWindowsOffAgain) {
    // Just before 5.5, where the curve falls through 0.5 and night ends; from 5:00 the clock
    // already runs at day speed.
    StartAt(5.4f, DayNightManager::LightMode::Animasi);
    EXPECT_TRUE(FacadeGlows());
    // 0.2 h at day speed is 2.5 s.
    Step(60 * 3);
    // 3 s add 0.24 h, so the hour is about 5.64.
    EXPECT_GT(manager_->timeSlider, 5.5f);
    EXPECT_FALSE(FacadeGlows());
    EXPECT_FLOAT_EQ(facade_->GetColor("_EmissionColor").a, 0.0f);
    EXPECT_FALSE(FakeLightHub::isNight);
}

TEST_F(DayNight, WithoutAVehicleTheSkyDarkensButLampsAndWindowsStayInTheDay) {
    StartAt(0.0f, DayNightManager::LightMode::None, false);
    // Switched off by hand after the first frame, so that the following frames would reveal the
    // manager lighting it.
    lamp_->projectors[0]->SetEnabled(false);
    Step(30);
    EXPECT_FALSE(FakeLightHub::isNight);
    EXPECT_FALSE(FacadeGlows());
    EXPECT_FALSE(lamp_->projectors[0]->enabled());
    EXPECT_FLOAT_EQ(manager_->skyMaterial()->GetFloat("_Exposure"), 0.15f);
    EXPECT_FLOAT_EQ(sun_->intensity, 0.0f);
}

TEST_F(DayNight, AHandedOverVehicleLightsTheNearLampsAtNight) {
    StartAt(0.0f, DayNightManager::LightMode::None);
    Step(15);
    EXPECT_EQ(FakeLightHub::player.get(), &car_->transform());
    // The fixture never gives the lamp to the manager, so this shows that the manager finds it in
    // the scene.
    ASSERT_EQ(manager_->lights().size(), 1u);
    EXPECT_TRUE(lamp_->realLight->enabled()) << "10 m from the car";
}

TEST_F(DayNight, TheSkyChangesInTheRenderSettingsNotInTheAsset) {
    StartAt(0.0f, DayNightManager::LightMode::None);
    ASSERT_NE(manager_->skyMaterial(), nullptr);
    // The manager works on a material of its own; writing to the shared one would carry the night
    // over to whatever else uses it.
    EXPECT_NE(manager_->skyMaterial(), sky_);
    EXPECT_EQ(RenderSettings::skybox, manager_->skyMaterial());
    EXPECT_FLOAT_EQ(RenderSettings::skybox->GetFloat("_Exposure"), 0.15f);
    EXPECT_FLOAT_EQ(sky_->GetFloat("_Exposure"), 1.1f) << "the stored sky is untouched";
    EXPECT_EQ(sky_->GetColor("_Tint"), Color(0.55f, 0.72f, 0.95f, 1.0f));
    // Switching the manager off puts the day values back on its own sky and ends the facade's
    // glow.
    manager_->SetEnabled(false);
    EXPECT_FLOAT_EQ(manager_->skyMaterial()->GetFloat("_Exposure"), 1.1f);
    EXPECT_EQ(manager_->skyMaterial()->GetColor("_Tint"), Color(0.55f, 0.72f, 0.95f, 1.0f));
    EXPECT_FALSE(FacadeGlows()) << "a later scene does not inherit the night";
}

TEST_F(DayNight, AmbientIsFlatAndFogFollowsTheHour) {
    // Starts from another mode, so that Flat can only come from the manager.
    RenderSettings::ambientMode = AmbientMode::Trilight;
    StartAt(0.0f, DayNightManager::LightMode::None);
    EXPECT_EQ(RenderSettings::ambientMode, AmbientMode::Flat);
    // Measures the distance over all four channels, because blended colours need not match bit for
    // bit.
    const auto near = [](const Color& a, const Color& b) { return glm::length(a.ToVec4() - b.ToVec4()) < 1e-5f; };
    EXPECT_TRUE(near(RenderSettings::ambientLight, manager_->palette.nightAmbientColor));
    EXPECT_TRUE(near(RenderSettings::fogColor, manager_->palette.nightFogColor));
}

}  // namespace
}  // namespace ic::test
