#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "support/EngineFixture.h"

namespace ic {
class AudioSource;
}

namespace ic::test {

// An engine with its audio rendered into memory: a listener at the origin
// looking down +Z, a mixer of the fixture's own, and helpers that step frames
// and hand back what the speakers would have played.
class AudioFixture : public EngineFixture {
protected:
    static constexpr int kRate = 44100;

    AudioFixture() : AudioFixture(Loopback()) {}
    explicit AudioFixture(AudioSystemOptions options);
    ~AudioFixture() override;

    static AudioSystemOptions Loopback(int channels = 32);
    static std::shared_ptr<AudioClip> Sine(float hz, float seconds, float amplitude = 0.5f);

    // A source on a new object at `position`, not yet playing.
    AudioSource& MakeSource(std::shared_ptr<AudioClip> clip, glm::vec3 position = {0, 0, 0});

    struct Output {
        std::vector<float> left;
        std::vector<float> right;
    };
    // Steps one frame, then renders that frame's worth of samples, until `seconds` have passed.
    Output Play(float seconds);

    std::unique_ptr<AudioMixer> mixer_ = AudioMixer::CreateGameMixer();
    AudioSystem* audio_ = nullptr;
};

}  // namespace ic::test
