/*
 * Keeps an AudioSource's layers matched to the engine settings and drives their volume and pitch.
 * Awake finds or adds the source, Attach voices the loops again when the settings behind them have
 * changed and hands them over as layers, and Update runs the model on the latest inputs and writes
 * its mix to those layers. One index ties it together: entry i of loops_, of the model's mix and
 * of the source's layers stands for the same EngineSoundModel::Layer.
 */
#include "platform/audio/EngineAudio.h"

#include <algorithm>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/EngineLoopSynth.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Time.h"

namespace ic {

IC_REGISTER_COMPONENT(EngineAudio);

namespace {

// Straight-cut reverse gears whine at a pitch that follows the road speed.
std::shared_ptr<AudioClip> WhineLoop() {
    SoundSynth synth(EngineLoopSynth::kSampleRate, 0.5f, 7, true);
    synth.Add({.frequency = synth.LoopFrequency(900), .duration = synth.seconds(), .amplitude = 0.6f,
               .envelope = {0, 0, 1, 0}});
    synth.Add({.frequency = synth.LoopFrequency(1800), .duration = synth.seconds(), .amplitude = 0.2f,
               .envelope = {0, 0, 1, 0}});
    return synth.ToClip("EngineWhine");
}

}  // namespace

void EngineAudio::Fields(FieldVisitor& f) {
    f("interior", interior);
    f("cylinders", cylinders);
    f("idleRpm", idleRpm);
    f("maxRpm", maxRpm);
    f("limiterRpm", limiterRpm);
    f("maxSpeed", maxSpeed);
    f("volume", volume);
    f("seed", seed);
}

void EngineAudio::Awake() {
    // A source already on the object keeps its own settings; the values below go only to one added
    // here.
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) {
        source = sceneObject().AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->spatialBlend = 1.0f;
        source->minDistance = 5.0f;
        source->maxDistance = 150.0f;
        source->outputGroup = "FX";
    }
    source_ = source;
}

void EngineAudio::OnEnable() { Attach(); }

void EngineAudio::OnDisable() {
    // loops_ is kept, so enabling again with unchanged settings skips the synthesis.
    if (source_) source_->ClearLayers();
}

void EngineAudio::SetInputs(float rpm, float gas, float speed, int gear, bool shifting) {
    inputs_ = {rpm, gas, speed, gear, shifting};
}

void EngineAudio::SetInterior(bool value) {
    interior = value;
    // While the component is disabled this returns early, and OnEnable voices the loops later.
    Attach();
}

EngineAudio::Built EngineAudio::Wanted() const {
    // The order must match Built's fields. Volume is left out because Update applies it each
    // frame, so changing it needs no new loops.
    return {interior, cylinders, idleRpm, maxRpm, limiterRpm, maxSpeed, seed};
}

void EngineAudio::BuildLoops() {
    built_ = Wanted();
    // A fresh model also starts again from zero load and limiter phase.
    model_ = EngineSoundModel({.idleRpm = idleRpm, .maxRpm = maxRpm, .limiterRpm = limiterRpm, .maxSpeed = maxSpeed});
    const std::array<float, 4> wanted = model_.ReferenceRpms();
    std::array<float, 4> made{};
    loops_.assign(EngineSoundModel::kLayerCount, nullptr);
    // Sixteen seeds are set aside per engine: seed 1 uses 16 to 22 for its layers and seed 2
    // starts at 32, so neighbouring engines share none.
    const auto seedOf = [&](int layer) { return static_cast<uint32_t>(seed) * 16u + static_cast<uint32_t>(layer); };
    auto make = [&](EngineSoundModel::Layer layer, size_t band, bool onLoad) {
        EngineVoicing voicing{cylinders, onLoad, interior, seedOf(layer)};
        EngineLoopSynth::Loop loop =
            EngineLoopSynth::Make(wanted[band], voicing, "Engine" + std::to_string(static_cast<int>(layer)));
        made[band] = loop.rpm;
        loops_[layer] = std::move(loop.clip);
    };
    make(EngineSoundModel::Idle, 0, true);
    make(EngineSoundModel::LowOff, 1, false);
    make(EngineSoundModel::LowOn, 1, true);
    make(EngineSoundModel::MidOff, 2, false);
    make(EngineSoundModel::MidOn, 2, true);
    make(EngineSoundModel::HighOff, 3, false);
    make(EngineSoundModel::HighOn, 3, true);
    loops_[EngineSoundModel::Whine] = WhineLoop();
    // Both loads of a band come out at the same revs: their cycle length is the same.
    model_.SetReferenceRpms(made);
    hasLoops_ = true;
}

void EngineAudio::Attach() {
    if (!source_ || !isActiveAndEnabled()) return;
    if (!hasLoops_ || !(built_ == Wanted())) BuildLoops();
    // Cleared first so that the loops added next line up with the layer numbers Update uses.
    source_->ClearLayers();
    for (const auto& loop : loops_) source_->AddLayer(loop);
}

void EngineAudio::Update() {
    if (!source_) return;
    // The count check also restores the layers after other code has cleared them from the source.
    if (!(built_ == Wanted()) || source_->layerCount() != EngineSoundModel::kLayerCount) Attach();
    // Audio runs on unscaled time, like the rest of the sound.
    model_.Update(inputs_, Time::unscaledDeltaTime());
    const float gain = std::max(volume, 0.0f) * (interior ? 0.8f : 1.0f);
    for (int i = 0; i < EngineSoundModel::kLayerCount; ++i) {
        const EngineSoundModel::Mix& mix = model_.layers()[static_cast<size_t>(i)];
        source_->SetLayer(i, mix.volume * gain, mix.pitch);
    }
}

}  // namespace ic
