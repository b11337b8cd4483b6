#include "platform/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ic {
namespace {

// Removes the step's aliasing around a jump at phase 0, `dt` being the phase step.
double PolyBlep(double t, double dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr int kAnchorEvery = 4096;

}  // namespace

Oscillator::Oscillator(Waveform wave, int sampleRate, uint32_t seed)
    : wave_(wave), sampleRate_(sampleRate), noiseState_(seed ? seed : 0x9E3779B9u) {}

void Oscillator::SetFrequency(float hz) {
    const double increment = static_cast<double>(hz) / sampleRate_;
    if (increment == increment_) return;
    increment_ = increment;
    changed_ = true;
}

void Oscillator::SetPulseWidth(float width) { pulseWidth_ = std::clamp(static_cast<double>(width), 0.01, 0.99); }

void Oscillator::SetPhase(double cycles) {
    phase_ = Wrap(cycles);
    steady_ = false;
}

float Oscillator::NextSine() {
    // A glide or vibrato moves the frequency every sample: not worth a phasor.
    if (changed_) {
        changed_ = false;
        steady_ = false;
        return static_cast<float>(std::sin(kTau * phase_));
    }
    if (!steady_ || ++sinceAnchor_ >= kAnchorEvery) {
        // Anchored on the next sample, which the phase will be at after this one.
        const double out = std::sin(kTau * phase_);
        const double next = kTau * Wrap(phase_ + increment_);
        phasorRe_ = std::cos(next);
        phasorIm_ = std::sin(next);
        turnRe_ = std::cos(kTau * increment_);
        turnIm_ = std::sin(kTau * increment_);
        steady_ = true;
        sinceAnchor_ = 0;
        return static_cast<float>(out);
    }
    const double out = phasorIm_;
    const double re = phasorRe_ * turnRe_ - phasorIm_ * turnIm_;
    phasorIm_ = phasorRe_ * turnIm_ + phasorIm_ * turnRe_;
    phasorRe_ = re;
    return static_cast<float>(out);
}

float Oscillator::NextNoise() {
    // xorshift32: cheap, and ours, so the same seed sounds the same everywhere.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(noiseState_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float Oscillator::Next() {
    const double t = phase_;
    const double dt = increment_;
    double out = 0;
    switch (wave_) {
        case Waveform::Sine:
            out = static_cast<double>(NextSine());
            break;
        case Waveform::Saw:
            out = 2.0 * t - 1.0 - PolyBlep(t, dt);
            break;
        case Waveform::Square:
            out = (t < pulseWidth_ ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(Wrap(t - pulseWidth_), dt);
            break;
        case Waveform::Triangle:
            // Its harmonics fall off fast enough to need no smoothing.
            out = 1.0 - 4.0 * std::abs(t - 0.5);
            break;
        case Waveform::Noise:
            out = static_cast<double>(NextNoise());
            break;
    }
    phase_ += increment_;
    if (phase_ >= 1.0 || phase_ < 0.0) phase_ = Wrap(phase_);
    return static_cast<float>(out);
}

}  // namespace ic
