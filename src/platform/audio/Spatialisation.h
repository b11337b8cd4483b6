#pragma once

#include <glm/vec3.hpp>

#include "platform/core/FieldEnum.h"

namespace ic {

enum class AudioRolloff { Logarithmic = 0, Linear = 1 };

template <>
struct FieldEnum<AudioRolloff> : FieldEnumRange<AudioRolloff::Logarithmic, AudioRolloff::Linear> {};

// How a 3D source's place and motion change what the listener hears. Worked
// out here rather than by the sound device, so every output (speakers,
// loopback, silent) agrees and the numbers can be checked without one.
class Spatialisation {
public:
    static constexpr float kSpeedOfSound = 343.0f;  // world units per second

    // Gain of a fully 3D source: 1 up to minDistance; logarithmic falls as
    // minDistance / distance and stops falling at maxDistance; linear reaches 0
    // at maxDistance.
    static float Attenuation(AudioRolloff rolloff, float minDistance, float maxDistance, float distance);

    // Where to pan a source heard from `direction` (listener space: +X right,
    // +Y up, +Z ahead): straight ahead (centred) for a 2D source, its true
    // direction for a 3D one, between them for a blend. Unit length.
    static glm::vec3 PanDirection(glm::vec3 direction, float spatialBlend);

    // Pitch factor from the two velocities along the line between them: above 1
    // while they close in. dopplerLevel scales the effect; 0 turns it off.
    static float DopplerFactor(glm::vec3 sourcePosition, glm::vec3 sourceVelocity, glm::vec3 listenerPosition,
                               glm::vec3 listenerVelocity, float dopplerLevel);
};

}  // namespace ic
