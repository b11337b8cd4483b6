#pragma once

#include <array>

namespace ic {

// What the vehicle tells its engine sound each frame.
struct EngineInputs {
    float rpm = 0.0f;
    float gas = 0.0f;    // pedal, 0..1
    float speed = 0.0f;  // world units per second
    int gear = 0;        // -1 reverse, 0 neutral, 1.. forward
    bool shifting = false;
};

struct EngineSoundSettings {
    float idleRpm = 800.0f;
    float maxRpm = 7000.0f;
    float limiterRpm = 0.0f;  // 0: 97 % of maxRpm
    float limiterHz = 14.0f;  // cut bursts a second
    float maxSpeed = 50.0f;   // world units per second; passing by fast is a little louder
    float loadRise = 10.0f;   // per second
    float loadFall = 5.0f;
};

// The mix of an engine sound's loops for the engine's state: loops made at a
// few reference revs are played at rpm / reference and cross-faded by rpm;
// each band has a pulling and a coasting loop, blended by the engine's load
// (the pedal, smoothed, dropped while shifting); the rev limiter cuts the
// load in quick bursts; speed adds a little loudness; reverse adds a gear
// whine that follows the speed.
class EngineSoundModel {
public:
    enum Layer { Idle, LowOn, LowOff, MidOn, MidOff, HighOn, HighOff, Whine, kLayerCount };

    struct Mix {
        float volume = 0.0f;
        float pitch = 1.0f;
    };
    // Speed at which the whine loop plays at pitch 1.
    static constexpr float kWhineSpeed = 6.0f;

    explicit EngineSoundModel(EngineSoundSettings settings = {});

    // Revs the Idle, Low, Mid and High loops should be made at.
    std::array<float, 4> ReferenceRpms() const;
    // The loops' actual revs, when they came out slightly off.
    void SetReferenceRpms(const std::array<float, 4>& rpms) { references_ = rpms; }

    void Update(const EngineInputs& inputs, float dt);
    const std::array<Mix, kLayerCount>& layers() const { return layers_; }
    float load() const { return load_; }
    bool limiting() const { return limiting_; }
    // The revs the loops follow: the engine's, dipped while the limiter cuts.
    float heardRpm() const { return heardRpm_; }

private:
    EngineSoundSettings settings_;
    std::array<float, 4> references_;
    std::array<Mix, kLayerCount> layers_{};
    float load_ = 0.0f;
    float limiterPhase_ = 0.0f;
    bool limiting_ = false;
    float heardRpm_ = 0.0f;
};

}  // namespace ic
