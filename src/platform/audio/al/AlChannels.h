#pragma once

#include <vector>

#include <AL/al.h>
#include <glm/vec3.hpp>

namespace ic {

// The device voices we hand to the loudest sounds: a fixed pool of OpenAL
// sources, each playing one buffer from a given frame, placed relative to the
// listener. Needs the device's context to be current.
class AlChannels {
public:
    // Up to `count`; fewer when the device runs out.
    explicit AlChannels(int count);
    ~AlChannels();
    AlChannels(const AlChannels&) = delete;
    AlChannels& operator=(const AlChannels&) = delete;

    int size() const { return static_cast<int>(sources_.size()); }
    // A free channel, or -1.
    int Acquire();
    // Silences it and lets go of its buffer.
    void Release(int channel);

    void Start(int channel, ALuint buffer, int frame);
    // `position` in the device's listener space (right-handed, -Z ahead).
    void Set(int channel, float gain, float pitch, glm::vec3 position, bool loop);

    struct State {
        bool stopped;  // reached the end of a clip that does not loop
        int frame;
    };
    State Query(int channel) const;

private:
    std::vector<ALuint> sources_;
    std::vector<bool> busy_;
};

}  // namespace ic
