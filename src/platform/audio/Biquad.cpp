/*
 * Turns a frequency, a Q and a sample rate into the five coefficients that Process runs on. Each
 * factory takes its angles from AnglesFor and divides everything by a0 = 1 + alpha, so Process
 * needs no division per sample.
 */
#include "platform/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ic {
namespace {

struct Angles {
    double cosW;
    double alpha;
};

Angles AnglesFor(float hz, float q, int sampleRate) {
    // Kept below Nyquist so a careless cutoff cannot make the filter unstable.
    const double f = std::clamp(static_cast<double>(hz), 1.0, 0.49 * sampleRate);
    const double w = 2.0 * std::numbers::pi * f / sampleRate;
    // The floor on q keeps the division finite: a q of 0 counts as 0.01.
    return {std::cos(w), std::sin(w) / (2.0 * std::max(static_cast<double>(q), 0.01))};
}

}  // namespace

Biquad Biquad::LowPass(float cutoffHz, float q, int sampleRate) {
    const auto [c, alpha] = AnglesFor(cutoffHz, q, sampleRate);
    const double a0 = 1.0 + alpha;
    return {(1.0 - c) / 2.0 / a0, (1.0 - c) / a0, (1.0 - c) / 2.0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

Biquad Biquad::HighPass(float cutoffHz, float q, int sampleRate) {
    const auto [c, alpha] = AnglesFor(cutoffHz, q, sampleRate);
    const double a0 = 1.0 + alpha;
    return {(1.0 + c) / 2.0 / a0, -(1.0 + c) / a0, (1.0 + c) / 2.0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

Biquad Biquad::BandPass(float centreHz, float q, int sampleRate) {
    const auto [c, alpha] = AnglesFor(centreHz, q, sampleRate);
    const double a0 = 1.0 + alpha;
    return {alpha / a0, 0.0, -alpha / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
}

// Clears only the signal history; the coefficients stay, so the same filter can start on another
// signal.
void Biquad::Reset() { x1_ = x2_ = y1_ = y2_ = 0; }

}  // namespace ic
