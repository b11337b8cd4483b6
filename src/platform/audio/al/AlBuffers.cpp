/*
 * Keeps one OpenAL buffer per clip, keyed by the clip's address. Get returns the stored buffer or
 * has Upload make one in the clip's own format, falling back to 16-bit when float buffers are off.
 * Entries hold clips weakly, so Sweep can find the dead ones and free their buffers.
 */
#include "platform/audio/al/AlBuffers.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <AL/alext.h>

namespace ic {

AlBuffers::~AlBuffers() {
    for (auto& [clip, entry] : entries_) alDeleteBuffers(1, &entry.buffer);
}

ALuint AlBuffers::Get(const std::shared_ptr<AudioClip>& clip) {
    auto it = entries_.find(clip.get());
    if (it != entries_.end()) {
        // An address can be reused after a clip dies, so a matching key is not enough: the weak
        // pointer must still lead to this very clip.
        if (it->second.clip.lock() == clip) return it->second.buffer;
        // A new clip where a dead one lived.
        alDeleteBuffers(1, &it->second.buffer);
        entries_.erase(it);
    }
    const ALuint buffer = Upload(*clip);
    // A failed upload is not stored, so the next Get tries again.
    if (buffer) entries_[clip.get()] = {clip, buffer};
    return buffer;
}

ALuint AlBuffers::Upload(const AudioClip& clip) const {
    const bool mono = clip.channels() == 1;
    ALuint buffer = 0;
    // Clears any earlier error, so the check below reports only on alGenBuffers.
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const auto frames = static_cast<size_t>(clip.frames());
    const auto samples = frames * static_cast<size_t>(clip.channels());
    if (clip.format() == SampleFormat::Int16) {
        alBufferData(buffer, mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.int16Samples().data(),
                     static_cast<ALsizei>(samples * sizeof(int16_t)), clip.sampleRate());
    } else if (floatBuffers_) {
        alBufferData(buffer, mono ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, clip.floatSamples().data(),
                     static_cast<ALsizei>(samples * sizeof(float)), clip.sampleRate());
    } else {
        std::vector<int16_t> pcm(samples);
        for (size_t i = 0; i < samples; ++i) {
            // Clamping first keeps the result within 16 bits: 0.5 becomes 16384, and 2.0 becomes
            // 32767.
            pcm[i] = static_cast<int16_t>(std::lround(std::clamp(clip.floatSamples()[i], -1.0f, 1.0f) * 32767.0f));
        }
        alBufferData(buffer, mono ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                     static_cast<ALsizei>(samples * sizeof(int16_t)), clip.sampleRate());
    }
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void AlBuffers::Sweep() {
    std::erase_if(entries_, [](auto& item) {
        if (!item.second.clip.expired()) return false;
        // Entry does not free its buffer, so that happens before the entry goes.
        alDeleteBuffers(1, &item.second.buffer);
        return true;
    });
}

}  // namespace ic
