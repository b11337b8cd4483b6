/*
 * Emits particles and moves them on the CPU. Update feeds the frame time to Simulate, which ages
 * and moves the living particles, removes the expired ones and then spawns new ones through Emit.
 * Two flags steer this: emitting_ says whether new particles are due over time, and playing_ stays
 * set after emission ends until the last particle is gone.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace ic {

IC_REGISTER_COMPONENT(ParticleSystem);

ParticleSystem::~ParticleSystem() { RenderRegistry::Leave(*this); }

void ParticleSystem::OnEnable() { FindOrAddSystem<RenderRegistry>().Add(*this); }

void ParticleSystem::OnDisable() { RenderRegistry::Leave(*this); }

namespace {

constexpr float kGravity = 9.81f;
constexpr float kTwoPi = 6.2831853f;

}  // namespace

void ParticleSystem::Awake() {
    random_.seed(static_cast<uint32_t>(seed) + 1u);
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // The clock restarts only from a full stop; calling this while still playing resumes emission
    // without resetting it.
    if (!playing_) time_ = 0.0f;
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop(ParticleStopBehavior behavior) {
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear();
    // With particles still alive playing_ stays set, and Simulate clears it once they have
    // expired.
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    emitDebt_ = 0.0f;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

// Shifts the generator's range to start at 0 and divides by its width, so both 0 and 1 can come
// out.
float ParticleSystem::Random01() {
    return static_cast<float>(random_() - std::minstd_rand::min()) /
           static_cast<float>(std::minstd_rand::max() - std::minstd_rand::min());
}

void ParticleSystem::Spawn() {
    // A full system drops the request before drawing any random numbers. Otherwise each spawn
    // takes four, in a fixed order; reordering them changes what a given seed produces.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    // A point on the disc and a direction inside the cone, both around +Z.
    const float r = shapeRadius * std::sqrt(Random01());
    const float a = Random01() * kTwoPi;
    const glm::vec3 local(r * std::cos(a), r * std::sin(a), 0.0f);
    const float tilt = glm::radians(shapeAngle) * Random01();
    const float spin = Random01() * kTwoPi;
    const glm::vec3 localDir(std::sin(tilt) * std::cos(spin), std::sin(tilt) * std::sin(spin), std::cos(tilt));

    Particle p{};
    // World particles are converted once, at birth, so they stay behind when the object moves;
    // local ones remain relative to it.
    if (simulationSpace == ParticleSimulationSpace::World) {
        p.position = transform().TransformPoint(local);
        p.velocity = transform().TransformDirection(localDir) * startSpeed;
    } else {
        p.position = local;
        p.velocity = localDir * startSpeed;
    }
    p.age = 0.0f;
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    glm::vec3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
    // Local velocities are in the object's axes, so gravity is turned into them each step to keep
    // pointing down in the world.
    if (simulationSpace == ParticleSimulationSpace::Local) gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, so their room under maxParticles can be used in the
    // same step. New ones are not aged until the next.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        time_ += dt;
        if (!looping && time_ >= duration) emitting_ = false;
        if (emissionEnabled && rateOverTime > 0.0f) {
            // Carries the fraction between steps: at 10 a second and 1/60 s steps, each adds about
            // 0.167, so one particle appears every sixth step. Spawns refused by the cap are not
            // owed later.
            emitDebt_ += rateOverTime * dt;
            // A hair over, so steps that add up to a whole particle emit it despite rounding.
            const int due = static_cast<int>(emitDebt_ + 1e-4f);
            emitDebt_ -= static_cast<float>(due);
            Emit(due);
        }
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
    // Particles from Emit on a stopped system still need to move and expire, hence the second
    // test.
    if (playing_ || !particles_.empty()) Simulate(Time::deltaTime());
}

void ParticleSystem::Fields(FieldVisitor& f) {
    f("looping", looping);
    f("duration", duration);
    f("playOnAwake", playOnAwake);
    f("startLifetime", startLifetime);
    f("startSpeed", startSpeed);
    f("startSize", startSize);
    f("startColor", startColor);
    f("gravityModifier", gravityModifier);
    f("simulationSpace", simulationSpace);
    f("maxParticles", maxParticles);
    f("emissionEnabled", emissionEnabled);
    f("rateOverTime", rateOverTime);
    f("shapeAngle", shapeAngle);
    f("shapeRadius", shapeRadius);
    f("endSize", endSize);
    f("fadeOut", fadeOut);
    f("seed", seed);
    f("material", material);
}

}  // namespace ic
