/*
 * Defines the lamps' shared state and restores it on Reset, whose values must be kept equal to the
 * initialisers here.
 */
#include "platform/render/FakeLightHub.h"

namespace ic {

bool FakeLightHub::isNight = false;
Ref<Transform> FakeLightHub::player;
float FakeLightHub::realLightDistance = 60.0f;

std::optional<glm::vec3> FakeLightHub::PlayerPosition() {
    if (!player) return std::nullopt;
    return player->position();
}

void FakeLightHub::Reset() {
    isNight = false;
    player.Reset();
    realLightDistance = 60.0f;
}

}  // namespace ic
