/*
 * Reduces a buffer of samples to single figures that tests can compare: loudness, peak, pitch and
 * the level of one frequency. DominantHz repeats ToneLevel over a range, and the other measures
 * stand alone. An empty buffer gives 0, or `lo` from DominantHz.
 */
#include "SignalMeasures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ic::test {

float Rms(const std::vector<float>& samples) {
    if (samples.empty()) return 0.0f;
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * static_cast<double>(s);
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

float ZeroCrossingHz(const std::vector<float>& samples, int sampleRate) {
    int first = -1;
    int last = -1;
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            if (first < 0) first = static_cast<int>(i);
            last = static_cast<int>(i);
            ++crossings;
        }
    }
    if (crossings < 2) return 0.0f;
    // n crossings enclose n - 1 whole periods. Crossings at samples 10, 110 and 210 at 44100 Hz
    // give 2 * 44100 / 200 = 441 Hz.
    return static_cast<float>(crossings - 1) * static_cast<float>(sampleRate) / static_cast<float>(last - first);
}

float ToneLevel(const std::vector<float>& samples, int sampleRate, float hz) {
    const double w = 2.0 * std::numbers::pi * static_cast<double>(hz) / sampleRate;
    double re = 0;
    double im = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        re += static_cast<double>(samples[i]) * std::cos(w * static_cast<double>(i));
        im -= static_cast<double>(samples[i]) * std::sin(w * static_cast<double>(i));
    }
    // Combining the cosine and sine sums makes the phase irrelevant. The factor 2 / N turns the
    // sum back into an amplitude, exact when the buffer holds whole cycles.
    return static_cast<float>(2.0 * std::hypot(re, im) / static_cast<double>(std::max<size_t>(samples.size(), 1)));
}

float DominantHz(const std::vector<float>& samples, int sampleRate, float lo, float hi, float step) {
    float best = lo;
    // Below any real level, so the first candidate is taken even in silence. Equal levels keep the
    // lower frequency, and `step` must be positive for the loop to end.
    float bestLevel = -1;
    for (float hz = lo; hz <= hi; hz += step) {
        const float level = ToneLevel(samples, sampleRate, hz);
        if (level > bestLevel) {
            bestLevel = level;
            best = hz;
        }
    }
    return best;
}

}  // namespace ic::test
