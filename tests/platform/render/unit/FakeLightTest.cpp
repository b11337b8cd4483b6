/*
 * Checks how a FakeLight picks between its real light, its pool and nothing. The fixture builds
 * one lamp with a part of each kind; the tests set the night flag and player in FakeLightHub, call
 * UpdateLight and read back which parts are on. The hub is static state shared by the lamps, so it
 * has to be set before each update.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/FakeLight.h"
#include "platform/render/FakeLightHub.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

class FakeLightFixture : public test::EngineFixture {
protected:
    FakeLightFixture() {
        SceneObject* post = SceneObject::Create("Lamp post");
        lamp_ = post->AddComponent<FakeLight>();
        SceneObject* bulb = SceneObject::Create("Bulb", &post->transform());
        lamp_->realLight = bulb->AddComponent<Light>();
        // Bulb, pool and beam are children of the post, which stays at the origin.
        lamp_->projectors = {SceneObject::Create("Pool", &post->transform())->AddComponent<LightPool>()};
        lamp_->volumetric = SceneObject::Create("Beam", &post->transform());
        lamp_->lightRenderers = {bulb->AddComponent<MeshRenderer>()};
        player_ = SceneObject::Create("Player");
    }

    FakeLight* lamp_ = nullptr;
    SceneObject* player_ = nullptr;
};

TEST_F(FakeLightFixture, ChoosesRealLightPoolOrNothingByNightAndDistance) {
    struct Case {
        const char* what;
        bool night;
        bool hasPlayer;
        float distance;
        bool real;
        bool pool;
        float fade;
    };
    // The limit of 60 is inclusive: 60 still gets the real light, while 61 gets the pool at full
    // fade. At 240 the pool is down to half, and at 400 it is off. Without a player the pool shows
    // at full fade.
    const Case cases[] = {
        {"day", false, true, 10, false, false, 0},
        {"night, near", true, true, 30, true, false, 0},
        {"night, at the real-light distance", true, true, 60, true, false, 0},
        {"night, beyond it", true, true, 61, false, true, 1},
        {"night, fading out", true, true, 240, false, true, 0.5f},
        {"night, too far", true, true, 400, false, false, 0},
        {"night, no player", true, false, 0, false, true, 1},
    };
    for (const Case& c : cases) {
        FakeLightHub::isNight = c.night;
        FakeLightHub::player = c.hasPlayer ? &player_->transform() : nullptr;
        // With the post at the origin, the x coordinate is the distance.
        player_->transform().SetPosition({c.distance, 0, 0});
        lamp_->UpdateLight();
        EXPECT_EQ(lamp_->realLight->enabled(), c.real) << c.what;
        EXPECT_EQ(lamp_->projectors[0]->enabled(), c.pool) << c.what;
        EXPECT_NEAR(lamp_->projectors[0]->fade, c.fade, 1e-5f) << c.what;
        EXPECT_EQ(lamp_->volumetric->activeSelf(), c.night) << c.what;
        EXPECT_EQ(lamp_->lightRenderers[0]->enabled(), c.night) << c.what;
    }
}

TEST_F(FakeLightFixture, MissingPartsAreSkipped) {
    lamp_->realLight = nullptr;
    // The null comes after a valid pool, so the update has to pass over it without losing the
    // first one.
    lamp_->projectors.push_back(nullptr);
    lamp_->volumetric = nullptr;
    FakeLightHub::isNight = true;
    lamp_->UpdateLight();
    // No player is set, so the pool is the part expected to light, as in the last row of the table
    // above.
    EXPECT_TRUE(lamp_->projectors[0]->enabled());
}

}  // namespace
}  // namespace ic
