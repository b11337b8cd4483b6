#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/FieldEnum.h"
#include "platform/render/AssetRef.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSlot.h"

namespace ic {

enum class ParticleSimulationSpace { Local = 0, World = 1 };

template <>
struct FieldEnum<ParticleSimulationSpace>
    : FieldEnumRange<ParticleSimulationSpace::Local, ParticleSimulationSpace::World> {};
enum class ParticleStopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };

// Camera-facing billboards emitted from a cone along the object's forward
// axis and simulated on the CPU in scaled time. Its random numbers are its
// own (from `seed`), so effects do not disturb the game's random sequence.
class ParticleSystem final : public Component {
    IC_COMPONENT(ParticleSystem)
public:
    ~ParticleSystem() override;
    // Listed with the render registry while enabled.
    void OnEnable() override;
    void OnDisable() override;

    struct Particle {
        glm::vec3 position;  // in the simulation space
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        Color color;
    };

    bool looping = true;
    float duration = 5.0f;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float gravityModifier = 0.0f;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;  // particles a second
    float shapeAngle = 25.0f;    // cone half angle, degrees
    float shapeRadius = 1.0f;    // of the disc particles start on
    float endSize = 1.0f;        // size at the end of life, as a factor of the start size
    bool fadeOut = true;         // alpha falls to 0 over the life
    int seed = 1;
    AssetRef<Material> material;  // on the "Particle" shader; none draws soft white dots

    void Play();
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear();
    // Emits this many at once, playing or not.
    void Emit(int count);
    // Playing: emitting, or not yet finished with the particles it emitted.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances by dt seconds (Update does this with the frame time).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;
    void Fields(FieldVisitor& f) override;

private:
    void Spawn();
    float Random01();

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float emitDebt_ = 0.0f;
    float time_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;

    friend class RenderRegistry;
    RenderSlot renderSlot_;
};

}  // namespace ic
