#pragma once

#include <cstdint>

namespace ic {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// One band-limited voice of the synthesiser: a phase that steps at its
// frequency. Square and saw smooth their jumps (polyBLEP) so high notes do not
// alias; noise draws from its own seeded generator, so a seed gives the same sound.
class Oscillator {
public:
    Oscillator(Waveform wave, int sampleRate, uint32_t seed = 1);

    // Hz; may change every sample (glides, vibrato).
    void SetFrequency(float hz);
    // Fraction of the period a square wave is high.
    void SetPulseWidth(float width);
    void SetPhase(double cycles);
    // The next sample, in [-1, 1].
    float Next();

private:
    float NextNoise();
    float NextSine();

    Waveform wave_;
    double sampleRate_;
    double phase_ = 0;
    double increment_ = 0;
    double pulseWidth_ = 0.5;
    // A steady sine turns a phasor instead of calling sin(): re-anchored on the
    // phase now and then so rounding cannot drift.
    bool steady_ = false;
    bool changed_ = true;  // the frequency moved since the last sample
    int sinceAnchor_ = 0;
    double phasorRe_ = 1, phasorIm_ = 0;
    double turnRe_ = 1, turnIm_ = 0;
    uint32_t noiseState_;
};

}  // namespace ic
