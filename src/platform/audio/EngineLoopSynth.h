#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace ic {

// How an engine loop is voiced.
struct EngineVoicing {
    int cylinders = 4;
    bool onLoad = true;     // pulling (bright, roaring) or coasting (soft, burbling)
    bool interior = false;  // heard through the cabin: dull, more rumble
    uint32_t seed = 1;
};

// Seamless loops of a four-stroke engine turning at a steady speed: each
// firing is a pulse ringing through the exhaust, over a rumble at the firing
// rate and intake noise. Every frequency in a loop is a multiple of the firing
// rate, so a loop played at pitch p sounds like the engine at p times its revs.
class EngineLoopSynth {
public:
    static constexpr int kSampleRate = 22050;

    struct Loop {
        std::shared_ptr<AudioClip> clip;
        float rpm;  // the revs it was made at: near the asked-for ones, so a cycle is whole samples
    };
    static Loop Make(float rpm, const EngineVoicing& voicing, std::string name);
};

}  // namespace ic
