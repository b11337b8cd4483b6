/*
 * Moves particle systems forward by hand with Simulate and checks how many particles live, whether
 * the system still emits or plays, and where the particles are. Each test gets its system from
 * Make, which sets 30 particles a second and a lifetime of one second, so the expected counts
 * follow from rate times time.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

class Particles : public test::EngineFixture {
protected:
    ParticleSystem* Make(bool playOnAwake = true) {
        SceneObject* o = SceneObject::Create("Smoke");
        // Inactive while the fields are set, so that the activation at the end finds playOnAwake
        // with the value asked for.
        o->SetActive(false);
        ParticleSystem* p = o->AddComponent<ParticleSystem>();
        p->playOnAwake = playOnAwake;
        p->rateOverTime = 30;
        p->startLifetime = 1.0f;
        o->SetActive(true);
        return p;
    }
};

TEST_F(Particles, EmitsAtItsRateAndKeepsEachForItsLifetime) {
    ParticleSystem* p = Make();
    EXPECT_TRUE(p->isPlaying());
    for (int i = 0; i < 30; ++i) p->Simulate(0.02f);  // 0.6 s
    // 0.6 s at 30 a second is 18. One step is worth only 0.6 of a particle, so the fraction has to
    // carry over from step to step.
    EXPECT_EQ(p->particleCount(), 18);
    // 1.6 s: only the last second's remain (give or take the one on the boundary).
    for (int i = 0; i < 50; ++i) p->Simulate(0.02f);
    EXPECT_NEAR(p->particleCount(), 30, 1);
}

TEST_F(Particles, StopEndsEmissionAndPlayingEndsWithTheLastParticle) {
    ParticleSystem* p = Make();
    p->Simulate(0.5f);
    p->Stop();
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(p->isPlaying());
    // Longer than the one second lifetime, so even a particle born just before Stop is gone.
    p->Simulate(1.1f);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());

    p->Play();
    p->Simulate(0.5f);
    p->Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(Particles, EmissionRateAndSwitchCanChangeWhilePlaying) {
    ParticleSystem* p = Make();
    p->rateOverTime = 0;
    p->Simulate(1.0f);
    EXPECT_EQ(p->particleCount(), 0);
    p->rateOverTime = 10;
    p->emissionEnabled = false;
    p->Simulate(0.5f);
    EXPECT_EQ(p->particleCount(), 0);
    p->emissionEnabled = true;
    p->Simulate(0.5f);
    // Half a second at 10 a second. The time spent with emission switched off is not made up for,
    // or there would be 10.
    EXPECT_EQ(p->particleCount(), 5);
}

TEST_F(Particles, AWaitingSystemStartsOnPlayAndTheSameSeedRepeats) {
    ParticleSystem* a = Make(false);
    ParticleSystem* b = Make(false);
    EXPECT_FALSE(a->isPlaying());
    a->Simulate(1.0f);
    EXPECT_EQ(a->particleCount(), 0);
    a->Play();
    b->Play();
    a->Simulate(0.25f);
    b->Simulate(0.25f);
    ASSERT_EQ(a->particleCount(), b->particleCount());
    // Only a was simulated before Play, so equal positions also show that waiting time leaves no
    // trace in the random sequence.
    for (int i = 0; i < a->particleCount(); ++i) {
        EXPECT_EQ(a->particles()[static_cast<size_t>(i)].position, b->particles()[static_cast<size_t>(i)].position);
    }
}

TEST_F(Particles, WorldSpaceParticlesStayBehindWhenTheEmitterMoves) {
    ParticleSystem* world = Make();
    world->simulationSpace = ParticleSimulationSpace::World;
    // Without speed and radius a particle stays exactly where it was born, which allows the exact
    // comparison below.
    world->startSpeed = 0;
    world->shapeRadius = 0;
    world->Simulate(0.1f);
    ASSERT_GT(world->particleCount(), 0);
    world->transform().SetPosition({100, 0, 0});
    world->Simulate(0.01f);
    EXPECT_EQ(world->particles().front().position, glm::vec3(0, 0, 0));
}

}  // namespace
}  // namespace ic
