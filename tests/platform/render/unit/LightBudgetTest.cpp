/*
 * Checks that LightBudget::Apply lets only a limited number of the nearest lamps use real lights
 * and puts the others on their pools. The tests fill lamps_, set the night state in FakeLightHub,
 * run a pass and read the parts of each lamp. Apply also takes the night flag and a position as
 * arguments, so the tests keep these in step with the hub.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/FakeLightHub.h"
#include "platform/render/LightBudget.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

// Street lamps along a road, all within the real-light distance of the player
// at the origin, so each would choose a real light if left to itself.
class LampBudget : public test::EngineFixture {
protected:
    FakeLight* AddLamp(float x) {
        SceneObject* post = SceneObject::Create("Lamp " + std::to_string(lamps_.size()));
        post->transform().SetPosition({x, 0.0f, 0.0f});
        auto* lamp = post->AddComponent<FakeLight>();
        lamp->realLight = SceneObject::Create("Bulb", &post->transform())->AddComponent<Light>();
        lamp->projectors = {SceneObject::Create("Pool", &post->transform())->AddComponent<LightPool>()};
        lamp->volumetric = SceneObject::Create("Beam", &post->transform());
        lamp->lightRenderers = {post->AddComponent<MeshRenderer>()};
        // The name above uses the list's size before this line, so lamps are numbered from 0 in
        // the order they were added.
        lamps_.emplace_back(lamp);
        return lamp;
    }

    static bool Real(const FakeLight& lamp) { return lamp.realLight->enabled(); }
    // A lamp over budget shows its pool at fade 1 with the beam and the lamp's renderer off too;
    // switching off the real light alone isn't enough.
    static bool CheapAtFullStrength(const FakeLight& lamp) {
        return !lamp.realLight->enabled() && lamp.projectors[0]->enabled() && lamp.projectors[0]->fade == 1.0f &&
               !lamp.volumetric->activeSelf() && !lamp.lightRenderers[0]->enabled();
    }

    void Night() {
        FakeLightHub::isNight = true;
        FakeLightHub::player = &player_->transform();
    }

    // The base fixture is constructed before this initializer runs, so the player is created after
    // the fixture's constructor has done its work.
    SceneObject* player_ = SceneObject::Create("Player");
    // Apply takes this list by reference and removes lamps that have been destroyed.
    std::vector<Ref<FakeLight>> lamps_;
    LightBudget budget_;
};

TEST_F(LampBudget, AtNightOnlyTheNearestFiveMayShineForReal) {
    // Listed out of distance order: the budget sorts them.
    const float distances[] = {50, 5, 45, 10, 40, 15, 35, 20, 30, 25, 55, 2};
    for (float d : distances) AddLamp(d);
    Night();
    budget_.Apply(lamps_, true, glm::vec3(0.0f), 5);
    for (size_t i = 0; i < lamps_.size(); ++i) {
        // The five smallest of the twelve distances are 2, 5, 10, 15 and 20. Matching by index
        // also requires that Apply leaves lamps_ in its original order.
        const bool nearest = distances[i] <= 20.0f;
        EXPECT_EQ(Real(*lamps_[i]), nearest) << distances[i] << " m";
        EXPECT_EQ(CheapAtFullStrength(*lamps_[i]), !nearest) << distances[i] << " m";
    }
}

TEST_F(LampBudget, EqualDistancesKeepTheListOrder) {
    // The lamp at 10 takes one of the two places, which leaves one for three lamps that are all 30
    // away, since -30 lies just as far on the other side. The earliest in the list gets it.
    for (float d : {30.0f, -30.0f, 30.0f, 10.0f}) AddLamp(d);
    Night();
    budget_.Apply(lamps_, true, glm::vec3(0.0f), 2);
    EXPECT_TRUE(Real(*lamps_[3]));
    EXPECT_TRUE(Real(*lamps_[0])) << "first of the three at 30 m";
    EXPECT_FALSE(Real(*lamps_[1]));
    EXPECT_FALSE(Real(*lamps_[2]));
}

TEST_F(LampBudget, ByDayEveryLampSwitchesOff) {
    for (float d : {5.0f, 10.0f}) AddLamp(d);
    Night();
    // A night pass comes first so that the day pass has a real light and a pool to switch off.
    budget_.Apply(lamps_, true, glm::vec3(0.0f), 1);
    FakeLightHub::isNight = false;
    budget_.Apply(lamps_, false, glm::vec3(0.0f), 1);
    for (const Ref<FakeLight>& lamp : lamps_) {
        EXPECT_FALSE(Real(*lamp));
        EXPECT_FALSE(lamp->projectors[0]->enabled());
    }
}

TEST_F(LampBudget, DestroyedLampsLeaveTheList) {
    FakeLight* gone = AddLamp(5.0f);
    AddLamp(10.0f);
    // The object goes at once, so the pointer gone must not be used after this line.
    DestroyImmediate(&gone->sceneObject());
    Night();
    budget_.Apply(lamps_, true, glm::vec3(0.0f), 5);
    // The pass drops the dead entry, so index 0 is now the lamp at 10.
    ASSERT_EQ(lamps_.size(), 1u);
    EXPECT_TRUE(Real(*lamps_[0]));
}

TEST_F(LampBudget, PassesReuseOneOrderList) {
    for (int i = 0; i < 12; ++i) AddLamp(static_cast<float>(i));
    Night();
    budget_.Apply(lamps_, true, glm::vec3(0.0f), 5);
    // Only the address is kept, to be compared and never read through. The twelve lamps stay the
    // same while the player moves, so a later pass sorts as many entries and needs no new storage.
    const void* storage = budget_.orderStorage();
    for (float x : {3.0f, 8.0f, 11.0f}) {
        budget_.Apply(lamps_, true, glm::vec3(x, 0.0f, 0.0f), 5);
        EXPECT_EQ(budget_.orderStorage(), storage) << "player at " << x;
    }
}

}  // namespace
}  // namespace ic
