/*
 * Builds clips from interleaved samples and reads single samples back. Both factories check the
 * layout first, then move the samples into the one vector that matches the format, so a clip that
 * exists has whole frames and a usable rate.
 */
#include "platform/audio/AudioClip.h"

namespace ic {
namespace {

// The channel range is tested before the remainder, so zero channels cannot divide by zero. Five
// samples in two channels leave a remainder of 1 and are refused.
bool ValidLayout(int sampleRate, int channels, size_t samples) {
    return samples > 0 && channels >= 1 && channels <= AudioClip::kMaxChannels && sampleRate >= AudioClip::kMinSampleRate &&
           sampleRate <= AudioClip::kMaxSampleRate && samples % static_cast<size_t>(channels) == 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromInt16(std::string name, int sampleRate, int channels,
                                                std::vector<int16_t> samples) {
    if (!ValidLayout(sampleRate, channels, samples.size())) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->sampleRate_ = sampleRate;
    clip->channels_ = channels;
    clip->format_ = SampleFormat::Int16;
    // Counted before the move below, which empties the vector.
    clip->frames_ = samples.size() / static_cast<size_t>(channels);
    clip->int16_ = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                                                std::vector<float> samples) {
    if (!ValidLayout(sampleRate, channels, samples.size())) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->sampleRate_ = sampleRate;
    clip->channels_ = channels;
    clip->format_ = SampleFormat::Float32;
    clip->frames_ = samples.size() / static_cast<size_t>(channels);
    clip->float_ = std::move(samples);
    return clip;
}

// Stereo frame 3, channel 1 sits at 3 * 2 + 1 = 7.
float AudioClip::Sample(size_t frame, int channel) const {
    if (frame >= frames_ || channel < 0 || channel >= channels_) return 0.0f;
    const size_t at = frame * static_cast<size_t>(channels_) + static_cast<size_t>(channel);
    if (format_ == SampleFormat::Float32) return float_[at];
    // -32768 becomes exactly -1, and 32767 just under 1.
    return static_cast<float>(int16_[at]) / 32768.0f;
}

}  // namespace ic
