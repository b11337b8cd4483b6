#pragma once

#include "platform/core/Component.h"

namespace ic {

// The ears: the audio system hears the world from the most recently enabled
// listener's transform. The listener volume scales everything the game plays;
// pausing the game turns it to 0.
class AudioListener : public Component {
    IC_COMPONENT(AudioListener)
public:
    // In [0, 1].
    static float volume() { return volume_; }
    static void SetVolume(float volume);

    void OnEnable() override;

private:
    friend class AudioSystem;
    static float volume_;
};

}  // namespace ic
