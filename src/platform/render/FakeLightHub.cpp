/*
 * Holds the lamps' shared state in one struct and registers its reset with HubRegistry.
 */
#include "platform/render/FakeLightHub.h"

#include "platform/core/HubRegistry.h"

namespace ic {

FakeLightHub::Lamps FakeLightHub::lamps_;

// These are aliases into lamps_; Reset assigns over the same object, so they stay bound and show
// the defaults.
bool& FakeLightHub::isNight = lamps_.isNight;
Ref<Transform>& FakeLightHub::player = lamps_.player;
float& FakeLightHub::realLightDistance = lamps_.realLightDistance;

namespace {
const HubRegistry::Registrar kRegistered{&FakeLightHub::Reset};
}  // namespace

std::optional<glm::vec3> FakeLightHub::PlayerPosition() {
    if (!player) return std::nullopt;
    return player->position();
}

void FakeLightHub::Reset() { lamps_ = Lamps{}; }

}  // namespace ic
