/*
 * Synthesises one repeating engine loop for a given speed and voicing. Make rounds the engine
 * cycle to whole samples, then puts ringing firing pulses in one buffer and noise bursts in
 * another. The noise is band-passed alone before it joins the pulses; steady tones follow, and the
 * sum is filtered and normalised into a clip. The firing variations come from one seeded Scatter,
 * so adding or reordering its draws changes the sound of every loop.
 */
#include "platform/audio/EngineLoopSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundSynth.h"

namespace ic {
namespace {

constexpr float kLoopSeconds = 0.6f;

// A small generator of our own for the per-firing variations.
class Scatter {
public:
    // Adding 1 keeps seed 0 from giving state 0, which xorshift can never leave.
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    // In [-1, 1].
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits, 0 to 16777215, divided by 8388608 span 0 to just under 2 before the
        // shift down.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

private:
    uint32_t state_;
};

}  // namespace

EngineLoopSynth::Loop EngineLoopSynth::Make(float rpm, const EngineVoicing& voicing, std::string name) {
    const int cylinders = std::clamp(voicing.cylinders, 1, 16);
    // One engine cycle is two turns of the crank; it has to be whole samples
    // long for the loop to repeat exactly.
    const float wanted = std::max(rpm, 60.0f);
    // At 800 rpm, 2646000 / 800 = 3307.5 rounds to 3308 samples, so the loop really turns at about
    // 799.9 rpm.
    const int cycleSamples = std::max(8, static_cast<int>(std::lround(2.0f * 60.0f * kSampleRate / wanted)));
    const float cycle = static_cast<float>(cycleSamples) / kSampleRate;
    const float actualRpm = 2.0f * 60.0f / cycle;
    // At least one whole cycle, even if that is longer than kLoopSeconds: at 60 rpm the loop lasts
    // 2 s.
    const int cycles = std::max(1, static_cast<int>(std::lround(kLoopSeconds / cycle)));
    const float firing = static_cast<float>(cylinders) / cycle;  // Hz

    const float seconds = cycle * static_cast<float>(cycles);
    SoundSynth synth(kSampleRate, seconds, voicing.seed, true);
    SoundSynth breath(kSampleRate, seconds, voicing.seed + 1, true);
    Scatter scatter(voicing.seed);
    const float ring = firing * (voicing.onLoad ? 3.0f : 2.0f);
    const float ringDecay = (voicing.onLoad ? 0.45f : 0.3f) / firing;
    const float bark = voicing.onLoad ? 0.35f : 0.12f;

    // Cylinders never fire quite alike: a fixed imbalance each, and a little
    // spread from one firing to the next.
    std::vector<float> imbalance(static_cast<size_t>(cylinders));
    // Drawn once before the firings, so a cylinder keeps its strength, 0.85 to 1.15, through all
    // cycles.
    for (float& v : imbalance) v = 1.0f + 0.15f * scatter.Next();
    for (int k = 0; k < cycles; ++k) {
        for (int c = 0; c < cylinders; ++c) {
            // Moves a firing by up to 2 % of the gap between firings.
            const float at = (static_cast<float>(k) + (static_cast<float>(c) + 0.02f * scatter.Next()) / cylinders) * cycle;
            const float strength = imbalance[static_cast<size_t>(c)] * (1.0f + 0.08f * scatter.Next());
            synth.Add({.wave = Waveform::Sine, .frequency = ring, .start = at, .duration = 6 * ringDecay,
                       .amplitude = 0.6f * strength, .envelope = Envelope::Percussive(0.0005f, ringDecay)});
            breath.Add({.wave = Waveform::Noise, .start = at, .duration = 3 * ringDecay, .amplitude = bark * strength,
                        .envelope = Envelope::Percussive(0.0003f, ringDecay)});
        }
    }
    if (!voicing.onLoad) {
        // Coasting burble: a few sharp pops from the exhaust.
        for (int pop = 0; pop < cycles; ++pop) {
            // Maps the draw from [-1, 1] onto the whole length of the loop.
            const float at = seconds * (0.5f + 0.5f * scatter.Next());
            breath.Add({.wave = Waveform::Noise, .start = at, .duration = 0.02f, .amplitude = 0.5f,
                       .envelope = Envelope::Percussive(0.0002f, 0.003f)});
        }
    }
    breath.Filter(Biquad::BandPass(firing * 6.0f, 0.6f, kSampleRate));
    synth.Mix(breath);

    const float rumble = voicing.interior ? 0.9f : 0.5f;
    synth.Add({.wave = Waveform::Sine, .frequency = firing, .duration = seconds, .amplitude = rumble,
               .envelope = {0, 0, 1, 0}});
    // One period per engine cycle. It lies below the firing rate but still fits the loop a whole
    // number of times.
    synth.Add({.wave = Waveform::Sine, .frequency = 1.0f / cycle, .duration = seconds,
               .amplitude = rumble * 0.25f, .envelope = {0, 0, 1, 0}});
    synth.Add({.wave = Waveform::Triangle, .frequency = firing * 2.0f, .duration = seconds,
               .amplitude = voicing.onLoad ? 0.2f : 0.08f, .envelope = {0, 0, 1, 0}});

    synth.Filter(Biquad::HighPass(firing * 0.4f, 0.7f, kSampleRate));
    // The cabin cutoff rises with the firing rate, 320 Hz at about 26.7 Hz, until it stops at 900
    // Hz from 75 Hz up.
    synth.Filter(voicing.interior ? Biquad::LowPass(std::min(900.0f, firing * 12.0f), 0.7f, kSampleRate)
                                  : Biquad::LowPass(5000.0f, 0.7f, kSampleRate));
    // Comes after the filters, since they change the peak.
    synth.Normalize(0.8f);
    return {synth.ToClip(std::move(name)), actualRpm};
}

}  // namespace ic
