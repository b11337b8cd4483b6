/*
 * Checks the synthesis building blocks from the bottom up: oscillators, envelopes, filters, then
 * the buffer that notes are added to. Expected values come from closed formulas, and most signals
 * are measured over whole cycles so that a tone's level reads as its amplitude. Generate supplies
 * the raw waves for the oscillator and filter tests.
 */
#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SignalMeasures.h"

namespace ic {
namespace {

constexpr int kRate = 44100;

// Takes the oscillator by value, so the caller's copy keeps its phase and noise state.
std::vector<float> Generate(Oscillator osc, float hz, int samples) {
    osc.SetFrequency(hz);
    std::vector<float> out(static_cast<size_t>(samples));
    for (float& s : out) s = osc.Next();
    return out;
}

TEST(Oscillator, EveryWaveformRunsAtItsFrequencyWithItsShape) {
    const float pi = std::numbers::pi_v<float>;
    struct Case {
        Waveform wave;
        float fundamental;  // amplitude of the first harmonic of the full-scale wave
    };
    // The Fourier series gives the first harmonics: 1.273 for the square, 0.637 for the saw and
    // 0.811 for the triangle.
    for (const Case& c : {Case{Waveform::Sine, 1}, Case{Waveform::Square, 4 / pi}, Case{Waveform::Saw, 2 / pi},
                          Case{Waveform::Triangle, 8 / (pi * pi)}}) {
        for (float hz : {55.0f, 441.0f, 3000.0f}) {
            // One second of samples holds a whole number of cycles at each of the three
            // frequencies, which keeps ToneLevel exact.
            const std::vector<float> out = Generate(Oscillator(c.wave, kRate), hz, kRate);
            const int wave = static_cast<int>(c.wave);
            EXPECT_NEAR(test::ZeroCrossingHz(out, kRate), hz, hz * 0.01f) << wave << " at " << hz;
            EXPECT_NEAR(test::ToneLevel(out, kRate, hz), c.fundamental, 0.02f) << wave << " at " << hz;
            EXPECT_LE(test::Peak(out), 1.1f) << wave << " at " << hz;
        }
    }
}

TEST(Oscillator, NoiseFollowsItsSeed) {
    const auto a = Generate(Oscillator(Waveform::Noise, kRate, 5), 0, 4096);
    const auto b = Generate(Oscillator(Waveform::Noise, kRate, 5), 0, 4096);
    const auto c = Generate(Oscillator(Waveform::Noise, kRate, 6), 0, 4096);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    double sum = 0;
    for (float s : a) sum += static_cast<double>(s);
    EXPECT_NEAR(sum / 4096, 0.0, 0.05);
    EXPECT_LE(test::Peak(a), 1.0f);
    // Values spread evenly over -1 to 1 have an RMS of 1 / sqrt(3) = 0.577, so this tests the
    // distribution as well as the level.
    EXPECT_NEAR(test::Rms(a), 1.0f / std::sqrt(3.0f), 0.02f);
}

TEST(Envelope, AttackDecaySustainRelease) {
    // Attack, decay, sustain level and release. At 0.2 s the decay is half done, giving 1 - 0.5 *
    // 0.5 = 0.75. At 1.2 s, with the note let go at 1 s, half the release is over and 0.25 is
    // left.
    const Envelope adsr{0.1f, 0.2f, 0.5f, 0.4f};
    struct Case {
        float t;
        float level;
    };
    // Held for one second.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{0.05f, 0.5f}, Case{0.1f, 1}, Case{0.2f, 0.75f},
                          Case{0.3f, 0.5f}, Case{1.0f, 0.5f}, Case{1.2f, 0.25f}, Case{1.4f, 0}, Case{3, 0}}) {
        EXPECT_NEAR(adsr.At(c.t, 1.0f), c.level, 1e-5f) << c.t;
    }
    // Let go during the attack: the release starts from where it got to.
    EXPECT_NEAR(adsr.At(0.25f, 0.05f), 0.5f * (1 - 0.2f / 0.4f), 1e-5f);
    // The second value is the time to fall to 1/e, so 0.2 s gives 0.368 and 0.4 s gives 0.135. A
    // hold of 5 s keeps the release out of it.
    const Envelope bell = Envelope::Percussive(0.0f, 0.2f);
    EXPECT_NEAR(bell.At(0.2f, 5), std::exp(-1.0f), 1e-5f);
    EXPECT_NEAR(bell.At(0.4f, 5), std::exp(-2.0f), 1e-5f);
}

TEST(Biquad, ShapesPassAndStopTheRightBands) {
    // The filter is copied in, so the pass and stop measurements each start from the same unused
    // state.
    auto gain = [](Biquad filter, float hz) {
        std::vector<float> out = Generate(Oscillator(Waveform::Sine, kRate), hz, kRate);
        for (float& s : out) s = filter.Process(s);
        // The remaining 0.9 s still holds whole cycles of each test frequency, for example 90 at
        // 100 Hz.
        out.erase(out.begin(), out.begin() + kRate / 10);  // past the filter's start
        return test::ToneLevel(out, kRate, hz);
    };
    struct Case {
        const char* what;
        Biquad filter;
        float pass;
        float stop;
    };
    for (const Case& c : {Case{"low-pass", Biquad::LowPass(1000, 0.707f, kRate), 100, 10000},
                          Case{"high-pass", Biquad::HighPass(1000, 0.707f, kRate), 10000, 100},
                          Case{"band-pass", Biquad::BandPass(1000, 2, kRate), 1000, 16000}}) {
        EXPECT_NEAR(gain(c.filter, c.pass), 1.0f, 0.05f) << c.what;
        EXPECT_LT(gain(c.filter, c.stop), 0.05f) << c.what;
    }
}

TEST(SoundSynth, NotesLandWhereTheyAreAsked) {
    SoundSynth s(kRate, 1.0f);
    s.Add({.frequency = 500, .start = 0.5f, .duration = 0.3f, .amplitude = 0.4f});
    const auto& buf = s.samples();
    const std::vector<float> before(buf.begin(), buf.begin() + kRate / 2);
    // The note sounds from 0.5 to 0.8 s. The window from 0.55 to 0.75 s avoids both ends, where
    // the envelope would lower the level.
    const std::vector<float> during(buf.begin() + kRate * 55 / 100, buf.begin() + kRate * 75 / 100);
    EXPECT_EQ(test::Peak(before), 0.0f);
    EXPECT_NEAR(test::ToneLevel(during, kRate, 500), 0.4f, 0.01f);
    EXPECT_NEAR(test::Peak(s.samples()), 0.4f, 0.01f);
    s.Normalize(0.9f);
    EXPECT_NEAR(s.Peak(), 0.9f, 1e-6f);

    const auto clip = s.ToClip("Tone");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames(), static_cast<size_t>(kRate));
    // 0.1 s into the note is 50 full cycles, where a sine crosses zero. Three samples further on
    // there is a real value to compare.
    EXPECT_NEAR(clip->Sample(kRate * 6 / 10 + 3, 0), buf[kRate * 6 / 10 + 3], 1e-4f);
}

TEST(SoundSynth, ALoopJoinsUpWithoutAClick) {
    SoundSynth loop(kRate, 0.5f, 1, true);
    const float hz = loop.LoopFrequency(441.3f);
    // 441.3 Hz over 0.5 s is 220.65 cycles; rounded to 221, that is 221 / 0.5 = 442 Hz.
    EXPECT_FLOAT_EQ(hz, 442.0f);  // 221 whole cycles
    loop.Add({.frequency = hz, .duration = loop.seconds(), .amplitude = 0.5f, .envelope = {0, 0, 1, 0}});
    // A bell struck near the end rings on at the start.
    loop.Add({.frequency = 1500, .start = 0.45f, .duration = 0.3f, .amplitude = 0.3f,
              .envelope = Envelope::Percussive(0.001f, 0.05f)});
    loop.Filter(Biquad::LowPass(3000, 0.7f, kRate));
    const auto& buf = loop.samples();
    float biggestStep = 0;
    for (size_t i = 1; i < buf.size(); ++i) biggestStep = std::max(biggestStep, std::abs(buf[i] - buf[i - 1]));
    // The jump from the last sample to the first may be no larger than the steps inside the
    // buffer, give or take 1%. Filtering is included, because a filter starting from rest would
    // break the seam.
    EXPECT_LT(std::abs(buf.front() - buf.back()), biggestStep * 1.01f);
    const std::vector<float> start(buf.begin(), buf.begin() + kRate / 50);
    // The bell wraps round 0.05 s after its strike, when it has decayed to about 0.3 / e = 0.11.
    EXPECT_GT(test::ToneLevel(start, kRate, 1500), 0.05f);
}

TEST(SoundSynth, MixesBuffersAtAnOffset) {
    SoundSynth a(kRate, 1.0f);
    SoundSynth b(kRate, 0.2f);
    b.Add({.frequency = 700, .duration = 0.2f, .amplitude = 0.5f, .envelope = {0, 0, 1, 0}});
    a.Mix(b, 0.9f, 0.5f);  // runs off the end of a one-shot buffer
    EXPECT_EQ(a.samples()[kRate / 2], 0.0f);
    const std::vector<float> tail(a.samples().begin() + kRate * 9 / 10, a.samples().end());
    // The note's 0.5 times the mix gain of 0.5 gives 0.25. Only the first half of b fits into the
    // last 0.1 s.
    EXPECT_NEAR(test::ToneLevel(tail, kRate, 700), 0.25f, 0.01f);
}

}  // namespace
}  // namespace ic
