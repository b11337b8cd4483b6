#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace ic {

// One clip sounding on a source: its main clip, a one-shot over it, or a
// layer. The source owns it; the audio system moves it along, gives it a
// device channel while it is among the loudest and marks it ended.
struct AudioVoice {
    enum class Kind { Clip, OneShot, Layer };

    uint32_t id = 0;
    Kind kind = Kind::Clip;
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // on top of the source's volume
    float pitch = 1.0f;   // on top of the source's pitch
    double frame = 0.0;   // playback position in the clip's frames
    bool paused = false;
    bool ended = false;
    bool started = false;  // the system has seen it at least once
    bool seek = false;     // `frame` was set from outside: the device must jump there
    int channel = -1;      // the device channel while it has one
};

}  // namespace ic
