#pragma once

#include <memory>
#include <unordered_map>

#include <AL/al.h>

#include "platform/audio/AudioClip.h"

namespace ic {

// The device's copy of each clip, made on first play and dropped once the
// clip itself is gone. Needs the device's context to be current.
class AlBuffers {
public:
    explicit AlBuffers(bool floatBuffers) : floatBuffers_(floatBuffers) {}
    ~AlBuffers();
    AlBuffers(const AlBuffers&) = delete;
    AlBuffers& operator=(const AlBuffers&) = delete;

    // 0 when the device refuses the clip.
    ALuint Get(const std::shared_ptr<AudioClip>& clip);
    // Frees the copies of clips nobody holds any more. No channel plays them:
    // a playing voice keeps its clip alive.
    void Sweep();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<AudioClip> clip;
        ALuint buffer = 0;
    };
    ALuint Upload(const AudioClip& clip) const;

    bool floatBuffers_;
    std::unordered_map<const AudioClip*, Entry> entries_;
};

}  // namespace ic
