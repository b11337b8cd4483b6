#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/EngineSoundModel.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ic {

class AudioSource;

// A vehicle's engine sound: loops synthesised for this engine, played as
// layers of the AudioSource beside it (added when missing) and mixed each
// frame from the inputs the vehicle feeds in. A vehicle carries two, an
// exterior and an interior one, and enables the one its camera calls for.
class EngineAudio : public Component {
    IC_COMPONENT(EngineAudio)
public:
    bool interior = false;  // voiced as heard from the driver's seat
    int cylinders = 4;
    float idleRpm = 800.0f;
    float maxRpm = 7000.0f;
    float limiterRpm = 0.0f;  // 0: 97 % of maxRpm
    float maxSpeed = 50.0f;   // the vehicle's top speed, world units per second
    float volume = 1.0f;
    int seed = 1;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Each frame, from the vehicle: engine revs, pedal (0..1), speed, gear
    // (-1 reverse, 0 neutral) and whether a gear change is under way.
    void SetInputs(float rpm, float gas, float speed, int gear, bool shifting);
    // Takes effect at once: the loops are voiced again.
    void SetInterior(bool value);

    const EngineSoundModel& model() const { return model_; }
    AudioSource* source() const { return source_.get(); }

private:
    struct Built {
        bool interior;
        int cylinders;
        float idleRpm;
        float maxRpm;
        float limiterRpm;
        float maxSpeed;
        int seed;
        bool operator==(const Built&) const = default;
    };
    Built Wanted() const;
    void BuildLoops();
    void Attach();

    Ref<AudioSource> source_;
    EngineInputs inputs_;
    EngineSoundModel model_;
    std::vector<std::shared_ptr<AudioClip>> loops_;  // by EngineSoundModel::Layer
    Built built_{};
    bool hasLoops_ = false;
};

}  // namespace ic
