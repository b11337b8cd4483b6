#pragma once

namespace ic {

// A second-order filter section (the usual cookbook shapes). Holds its own
// state, so one filter runs over one signal.
class Biquad {
public:
    static Biquad LowPass(float cutoffHz, float q, int sampleRate);
    static Biquad HighPass(float cutoffHz, float q, int sampleRate);
    // Gain 1 at the centre.
    static Biquad BandPass(float centreHz, float q, int sampleRate);

    // Inline: it runs once per sample over whole buffers.
    float Process(float x) {
        const auto in = static_cast<double>(x);
        const double y = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = in;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }
    void Reset();

private:
    Biquad(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace ic
