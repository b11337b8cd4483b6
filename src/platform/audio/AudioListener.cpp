#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"

namespace ic {

IC_REGISTER_COMPONENT(AudioListener);

float AudioListener::volume_ = 1.0f;

void AudioListener::SetVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioListener::OnEnable() {
    if (AudioSystem* system = FindSystem<AudioSystem>()) system->Enlist(*this);
}

}  // namespace ic
