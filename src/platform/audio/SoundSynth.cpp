/*
 * Renders notes sample by sample into a float buffer, then filters, mixes and scales it and
 * converts it to 16-bit. Add and Mix sum onto what is there and place every sample through Index,
 * which wraps in a loop buffer and otherwise rejects positions outside. Each Add also advances a
 * note counter that picks the noise seed, so reordering notes changes their noise.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ic {
namespace {

// Each note gets its own noise stream, drawn from the buffer's seed.
uint32_t NoteSeed(uint32_t seed, uint32_t note) {
    // Seed and note number fill separate halves, so no two pairs start from the same value. The
    // low bit set at the end keeps the result from being zero.
    uint64_t z = (static_cast<uint64_t>(seed) << 32 | note) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>(z ^ (z >> 31)) | 1u;
}

constexpr size_t kOutside = static_cast<size_t>(-1);

}  // namespace

// The length uses the clamped rate, which is initialised first. There is at least one sample, even
// for zero or negative seconds, so seconds() and Index never divide by zero.
SoundSynth::SoundSynth(int sampleRate, float seconds, uint32_t seed, bool loop)
    : sampleRate_(std::clamp(sampleRate, AudioClip::kMinSampleRate, AudioClip::kMaxSampleRate)),
      seed_(seed),
      loop_(loop),
      samples_(static_cast<size_t>(std::max(1.0f, std::round(std::max(seconds, 0.0f) * static_cast<float>(sampleRate_))))) {}

float SoundSynth::LoopFrequency(float hz) const {
    // In a 2 s buffer 440.3 Hz makes 880.6 cycles, rounded to 881, which gives 440.5 Hz. Very low
    // pitches are raised to one full cycle.
    const float cycles = std::max(1.0f, std::round(hz * seconds()));
    return cycles / seconds();
}

size_t SoundSynth::Index(long long at) const {
    const auto n = static_cast<long long>(samples_.size());
    // The remainder of a negative number is negative in C++, hence the second step: -1 in 100
    // samples becomes 99.
    if (loop_) return static_cast<size_t>(((at % n) + n) % n);
    return at >= 0 && at < n ? static_cast<size_t>(at) : kOutside;
}

void SoundSynth::Add(const Tone& tone) {
    Oscillator osc(tone.wave, sampleRate_, NoteSeed(seed_, notes_++));
    osc.SetPulseWidth(tone.pulseWidth);
    osc.SetPhase(static_cast<double>(tone.phase));
    const float rate = static_cast<float>(sampleRate_);
    // A struck note is not cut while still audible: it rings to about -60 dB.
    const float held = tone.envelope.percussive ? std::max(tone.duration, 7.0f * tone.envelope.decay)
                                                : std::max(tone.duration, 0.0f);
    // A percussive note has its ring counted in the held time already.
    const float tail = tone.envelope.percussive ? 0.0f : std::max(tone.envelope.release, 0.0f);
    // Less a hair, so a note as long as the buffer does not spill one sample over.
    const auto count = static_cast<long long>(std::ceil((held + tail) * rate - 1e-3f));
    const auto first = static_cast<long long>(std::llround(tone.start * rate));
    const float endFrequency = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
    const bool sweeping = endFrequency != tone.frequency || tone.vibratoDepth != 0.0f;
    osc.SetFrequency(tone.frequency);
    for (long long i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        if (sweeping) {
            // The glide ends with the held part, so a release stays at the final pitch.
            const float along = held > 0 ? std::min(t / held, 1.0f) : 1.0f;
            float hz = tone.frequency + (endFrequency - tone.frequency) * along;
            hz *= 1.0f + tone.vibratoDepth * std::sin(2.0f * std::numbers::pi_v<float> * tone.vibratoHz * t);
            osc.SetFrequency(hz);
        }
        // The oscillator advances even for samples that land outside, so a note starting before
        // the buffer enters in mid-phase.
        const float value = osc.Next() * tone.amplitude * tone.envelope.At(t, held);
        const size_t at = Index(first + i);
        if (at != kOutside) samples_[at] += value;
    }
}

void SoundSynth::Filter(Biquad filter, float start, float end) {
    const float rate = static_cast<float>(sampleRate_);
    const bool whole = end <= start;
    size_t from = whole ? 0 : static_cast<size_t>(std::clamp(std::lround(start * rate), 0l, static_cast<long>(size())));
    size_t to = whole ? size() : static_cast<size_t>(std::clamp(std::lround(end * rate), 0l, static_cast<long>(size())));
    // The first pass throws its output away and only brings the filter to the state it has at the
    // loop's end, so that sample 0 follows on from the last one. Partial stretches get no such
    // pass.
    if (whole && loop_) {
        for (float s : samples_) filter.Process(s);
    }
    for (size_t i = from; i < to; ++i) samples_[i] = filter.Process(samples_[i]);
}

void SoundSynth::Scale(float gain) {
    for (float& s : samples_) s *= gain;
}

void SoundSynth::Normalize(float peak) {
    const float loudest = Peak();
    if (loudest > 0) Scale(peak / loudest);
}

void SoundSynth::Mix(const SoundSynth& other, float at, float gain) {
    const auto first = static_cast<long long>(std::llround(at * static_cast<float>(sampleRate_)));
    for (size_t i = 0; i < other.samples_.size(); ++i) {
        const size_t to = Index(first + static_cast<long long>(i));
        if (to != kOutside) samples_[to] += other.samples_[i] * gain;
    }
}

float SoundSynth::Peak() const {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    return loudest;
}

std::shared_ptr<AudioClip> SoundSynth::ToClip(std::string name) const {
    std::vector<int16_t> pcm(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i) {
        // Clamped before scaling, since a larger value would not fit in 16 bits.
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples_[i], -1.0f, 1.0f) * 32767.0f));
    }
    return AudioClip::FromInt16(std::move(name), sampleRate_, 1, std::move(pcm));
}

}  // namespace ic
