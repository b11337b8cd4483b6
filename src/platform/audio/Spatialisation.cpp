/*
 * Turns distance into gain, direction into a panning vector and motion into a pitch factor. The
 * three functions keep no state and do not call each other.
 */
#include "platform/audio/Spatialisation.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace ic {
namespace {

constexpr float kClosest = 1e-3f;

}  // namespace

float Spatialisation::Attenuation(AudioRolloff rolloff, float minDistance, float maxDistance, float distance) {
    // Keeps the divisor above zero, and far never below near. With distances 1 and 5, linear gain
    // at 2 is 1 - 1/4 = 0.75.
    const float near = std::max(minDistance, kClosest);
    const float far = std::max(maxDistance, near);
    if (distance <= near) return 1.0f;
    if (rolloff == AudioRolloff::Linear) {
        if (distance >= far || far <= near) return 0.0f;
        return 1.0f - (distance - near) / (far - near);
    }
    return near / std::min(distance, far);
}

glm::vec3 Spatialisation::PanDirection(glm::vec3 direction, float spatialBlend) {
    const glm::vec3 ahead(0, 0, 1);
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    const float length = glm::length(direction);
    if (blend <= 0 || length < kClosest) return ahead;
    const glm::vec3 mixed = ahead * (1.0f - blend) + direction / length * blend;
    const float mixedLength = glm::length(mixed);
    // A source directly behind at half blend cancels out to zero length, which cannot be
    // normalised.
    return mixedLength < kClosest ? ahead : mixed / mixedLength;
}

float Spatialisation::DopplerFactor(glm::vec3 sourcePosition, glm::vec3 sourceVelocity, glm::vec3 listenerPosition,
                                    glm::vec3 listenerVelocity, float dopplerLevel) {
    const glm::vec3 between = listenerPosition - sourcePosition;
    const float distance = glm::length(between);
    if (dopplerLevel <= 0 || distance < kClosest) return 1.0f;
    const glm::vec3 towardsListener = between / distance;
    // Past nine tenths of the speed of sound the formula runs away; a teleport
    // read as speed must not shriek.
    const float limit = 0.9f * kSpeedOfSound;
    const float source = std::clamp(glm::dot(sourceVelocity, towardsListener) * dopplerLevel, -limit, limit);
    // Negated because a listener moving along this vector is moving away. The limits keep the
    // divisor at 34.3 or more.
    const float listener = std::clamp(-glm::dot(listenerVelocity, towardsListener) * dopplerLevel, -limit, limit);
    return (kSpeedOfSound + listener) / (kSpeedOfSound - source);
}

}  // namespace ic
