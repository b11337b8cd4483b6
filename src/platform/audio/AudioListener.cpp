/*
 * Holds the game-wide listener volume and enlists each enabled listener with the audio system,
 * where the latest one enabled goes last.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/HubRegistry.h"

namespace ic {

IC_REGISTER_COMPONENT(AudioListener);

namespace {
// Nothing paused: the game plays as loud as it asks.
constexpr float kFullVolume = 1.0f;
const HubRegistry::Registrar kRegistered{[] { AudioListener::SetVolume(kFullVolume); }};
}  // namespace

float AudioListener::volume_ = kFullVolume;

// NaN is tested first because std::clamp would pass it through; 1.5 becomes 1.
void AudioListener::SetVolume(float volume) { volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

void AudioListener::OnEnable() {
    if (AudioSystem* system = FindSystem<AudioSystem>()) system->Enlist(*this);
}

}  // namespace ic
