#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ic {

enum class SampleFormat { Int16, Float32 };

// A short sound held in memory: interleaved 16-bit or float samples, one or
// two channels, at its own sample rate. Clips are shared (a horn plays on many
// sources) and never change once made, so the sound device may keep a copy.
class AudioClip {
public:
    static constexpr int kMaxChannels = 2;
    static constexpr int kMinSampleRate = 1000;
    static constexpr int kMaxSampleRate = 192000;

    // None when there are no samples, the channel count or rate is out of range,
    // or the samples do not fill whole frames.
    static std::shared_ptr<AudioClip> FromInt16(std::string name, int sampleRate, int channels,
                                                std::vector<int16_t> samples);
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int sampleRate, int channels,
                                                std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    SampleFormat format() const { return format_; }
    size_t frames() const { return frames_; }
    // Seconds.
    double length() const { return static_cast<double>(frames_) / sampleRate_; }

    // Only the one matching format() holds the samples.
    const std::vector<int16_t>& int16Samples() const { return int16_; }
    const std::vector<float>& floatSamples() const { return float_; }

    // In [-1, 1] whatever the format; 0 outside the clip.
    float Sample(size_t frame, int channel) const;

private:
    AudioClip() = default;

    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 0;
    SampleFormat format_ = SampleFormat::Int16;
    size_t frames_ = 0;
    std::vector<int16_t> int16_;
    std::vector<float> float_;
};

}  // namespace ic
