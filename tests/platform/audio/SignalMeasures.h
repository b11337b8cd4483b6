#pragma once

#include <vector>

namespace ic::test {

// What a listener would measure of a rendered signal.
float Rms(const std::vector<float>& samples);
float Peak(const std::vector<float>& samples);
// From the upward zero crossings: the pitch of a clean tone.
float ZeroCrossingHz(const std::vector<float>& samples, int sampleRate);
// Amplitude of the component at `hz` (one Goertzel bin over the whole signal).
float ToneLevel(const std::vector<float>& samples, int sampleRate, float hz);
// The strongest component between lo and hi, searched in `step` Hz.
float DominantHz(const std::vector<float>& samples, int sampleRate, float lo, float hi, float step = 1.0f);

}  // namespace ic::test
