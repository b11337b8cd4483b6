#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/EngineAudio.h"
#include "platform/audio/EngineLoopSynth.h"
#include "platform/audio/SoundRecipes.h"
#include "platform/core/Engine.h"
#include "platform/core/FrameClock.h"
#include "platform/core/SceneObject.h"

namespace ic {
namespace {

constexpr int kRate = 44100;

std::shared_ptr<AudioClip> Tone(float hz) {
    std::vector<int16_t> samples(kRate);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(8000 * std::sin(2 * std::numbers::pi * static_cast<double>(hz) *
                                                          static_cast<double>(i) / kRate));
    }
    return AudioClip::FromInt16("Tone", kRate, 1, std::move(samples));
}

// A headless engine with an audio system and `count` looping 3D sources
// scattered round the listener, each a little louder than the last.
class AudioScene {
public:
    AudioScene(AudioOutput output, int count) {
        EngineOptions options;
        options.clock = std::make_unique<FixedFrameClock>(1.0 / 60.0);
        engine_ = std::make_unique<Engine>(std::move(options));
        AudioSystemOptions audio;
        audio.output = output;
        audio.mixer = mixer_.get();
        auto system = std::make_unique<AudioSystem>(audio);
        system_ = system.get();
        engine_->AddSystem(std::move(system));
        SceneObject::Create("Ears")->AddComponent<AudioListener>();
        const auto clip = Tone(440);
        for (int i = 0; i < count; ++i) {
            SceneObject* object = SceneObject::Create("Speaker");
            const float angle = static_cast<float>(i) * 2.4f;
            const float distance = 3.0f + static_cast<float>(i % 17) * 4.0f;
            object->transform().SetPosition({distance * std::cos(angle), 0, distance * std::sin(angle)});
            auto* source = object->AddComponent<AudioSource>();
            source->clip = clip;
            source->loop = true;
            source->spatialBlend = 1;
            source->volume = 0.2f + 0.8f * static_cast<float>(i) / static_cast<float>(count);
            source->Play();
        }
        engine_->Frame();
    }

    Engine& engine() { return *engine_; }
    AudioSystem& audio() { return *system_; }

private:
    std::unique_ptr<AudioMixer> mixer_ = AudioMixer::CreateGameMixer();
    std::unique_ptr<Engine> engine_;
    AudioSystem* system_ = nullptr;
};

// The main thread's share of a frame: gains, pitches, directions and channel
// assignment for every voice (the mixing itself runs on the device's thread).
void BM_AudioFrame(benchmark::State& state) {
    AudioScene scene(AudioOutput::Loopback, static_cast<int>(state.range(0)));
    for (auto _ : state) scene.engine().Frame();
    state.counters["real"] = scene.audio().realVoices();
    state.counters["virtual"] = scene.audio().virtualVoices();
}
BENCHMARK(BM_AudioFrame)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

// A frame plus OpenAL mixing its 1/60 s of sound: what the device's thread does.
void BM_AudioFrameAndMix(benchmark::State& state) {
    AudioScene scene(AudioOutput::Loopback, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.engine().Frame();
        benchmark::DoNotOptimize(scene.audio().RenderLoopback(kRate / 60));
    }
}
BENCHMARK(BM_AudioFrameAndMix)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

// What enabling an engine sound costs: its seven loops synthesised.
void BM_EngineLoops(benchmark::State& state) {
    for (auto _ : state) {
        for (float rpm : {800.0f, 2350.0f, 4210.0f, 6380.0f}) {
            for (bool onLoad : {true, false}) {
                benchmark::DoNotOptimize(EngineLoopSynth::Make(rpm, {.onLoad = onLoad}, "Loop"));
            }
        }
    }
}
BENCHMARK(BM_EngineLoops)->Unit(benchmark::kMillisecond);

// The authoring program's sound step.
void BM_SoundRecipes(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& name : SoundRecipes::Names()) benchmark::DoNotOptimize(SoundRecipes::Make(name));
    }
}
BENCHMARK(BM_SoundRecipes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ic
