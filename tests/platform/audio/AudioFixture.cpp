/*
 * Sets up an engine whose sound is rendered into memory, and makes the clips and sources that
 * tests play on it. Play ties the two clocks together: for each engine step it renders exactly one
 * frame's worth of samples.
 */
#include "AudioFixture.h"

#include <cmath>
#include <numbers>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"

namespace ic::test {

AudioFixture::AudioFixture(AudioSystemOptions options) {
    // Replaces any mixer the caller set; mixer_ already exists, as members are initialised before
    // this body.
    options.mixer = mixer_.get();
    auto system = std::make_unique<AudioSystem>(options);
    // Kept as a plain pointer because the engine takes ownership on the next line.
    audio_ = system.get();
    engine_->AddSystem(std::move(system));
    SceneObject::Create("Ears")->AddComponent<AudioListener>();
}

AudioFixture::~AudioFixture() {
    // Without this the base class would destroy the engine after mixer_, which the audio system
    // points to.
    engine_.reset();
}

AudioSystemOptions AudioFixture::Loopback(int channels) {
    AudioSystemOptions options;
    options.output = AudioOutput::Loopback;
    options.loopbackRate = kRate;
    options.channels = channels;
    return options;
}

std::shared_ptr<AudioClip> AudioFixture::Sine(float hz, float seconds, float amplitude) {
    const auto frames = static_cast<size_t>(std::lround(seconds * kRate));
    std::vector<float> samples(frames);
    for (size_t i = 0; i < frames; ++i) {
        // At 441 Hz and 44100 samples a second, one wave takes 100 samples.
        samples[i] = amplitude * std::sin(2.0f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / kRate);
    }
    return AudioClip::FromFloat("Sine", kRate, 1, std::move(samples));
}

AudioSource& AudioFixture::MakeSource(std::shared_ptr<AudioClip> clip, glm::vec3 position) {
    SceneObject* object = SceneObject::Create("Speaker");
    object->transform().SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = std::move(clip);
    return *source;
}

AudioFixture::Output AudioFixture::Play(float seconds) {
    Output out;
    // 44100 / 60 = 735 samples for each channel.
    const int perFrame = kRate / 60;
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int f = 0; f < frames; ++f) {
        Step();
        const std::vector<float> block = audio_->RenderLoopback(perFrame);
        // The block holds left and right samples in turn.
        for (size_t i = 0; i + 1 < block.size(); i += 2) {
            out.left.push_back(block[i]);
            out.right.push_back(block[i + 1]);
        }
    }
    return out;
}

}  // namespace ic::test
