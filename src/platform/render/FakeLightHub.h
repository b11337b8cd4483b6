#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace ic {

// The shared state of the lamps (a static hub): the day and night cycle writes
// the night flag, the player and the distance within which a lamp may use a
// real light; lamps and traffic signals read them.
class FakeLightHub {
public:
    static bool& isNight;
    static Ref<Transform>& player;
    static float& realLightDistance;

    // The player's position, or none when there is no player.
    static std::optional<glm::vec3> PlayerPosition();
    // Day, no player; every engine does so when it starts and stops.
    static void Reset();

private:
    struct Lamps {
        bool isNight = false;
        Ref<Transform> player;
        float realLightDistance = 60.0f;
    };
    static Lamps lamps_;
};

}  // namespace ic
