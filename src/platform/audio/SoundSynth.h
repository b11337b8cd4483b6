#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Biquad.h"
#include "platform/audio/Envelope.h"
#include "platform/audio/Oscillator.h"

namespace ic {

// A mono buffer that sounds are built in: notes from the oscillators with
// their envelopes, filters over stretches of it, other buffers mixed in.
// Everything random comes from the seed, so a recipe sounds the same each build.
// A loop buffer is circular: notes running past the end continue at the start
// and filters are warmed up on one pass round, so the clip repeats without a click.
class SoundSynth {
public:
    struct Tone {
        Waveform wave = Waveform::Sine;
        float frequency = 440.0f;
        float endFrequency = 0.0f;  // glides there over the note; 0 keeps the pitch
        float start = 0.0f;         // seconds into the buffer
        float duration = 0.1f;      // seconds held; the release follows (a percussive note rings out)
        float amplitude = 0.5f;
        Envelope envelope;
        float pulseWidth = 0.5f;
        float vibratoHz = 0.0f;
        float vibratoDepth = 0.0f;  // fraction of the frequency
        float phase = 0.0f;         // cycles
    };

    SoundSynth(int sampleRate, float seconds, uint32_t seed = 1, bool loop = false);

    int sampleRate() const { return sampleRate_; }
    size_t size() const { return samples_.size(); }
    float seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
    bool loop() const { return loop_; }
    // The frequency nearest `hz` that fits a whole number of cycles in the
    // buffer: a loop's steady tones need it to join up.
    float LoopFrequency(float hz) const;

    void Add(const Tone& tone);
    // Filters [start, end) seconds; the whole buffer when end <= start.
    void Filter(Biquad filter, float start = 0.0f, float end = 0.0f);
    void Scale(float gain);
    // Scales so the loudest sample reaches `peak`; silence stays silent.
    void Normalize(float peak = 0.9f);
    // Adds `other` (made at the same sample rate) starting `at` seconds in, scaled by gain.
    void Mix(const SoundSynth& other, float at = 0.0f, float gain = 1.0f);
    float Peak() const;

    const std::vector<float>& samples() const { return samples_; }
    std::vector<float>& samples() { return samples_; }
    // A 16-bit mono clip, clipped to [-1, 1].
    std::shared_ptr<AudioClip> ToClip(std::string name) const;

private:
    size_t Index(long long at) const;

    int sampleRate_;
    uint32_t seed_;
    uint32_t notes_ = 0;
    bool loop_;
    std::vector<float> samples_;
};

}  // namespace ic
