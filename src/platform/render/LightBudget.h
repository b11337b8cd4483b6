#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"
#include "platform/render/FakeLight.h"

namespace ic {

// Caps the real lights among a scene's lamps at night: the lamps nearest the
// player decide for themselves, every other one is forced into its cheap
// state. By day every lamp updates itself (and so switches off).
class LightBudget {
public:
    // Drops destroyed lamps from `lamps`, then updates or forces each one.
    // Equal distances keep the list's order.
    void Apply(std::vector<Ref<FakeLight>>& lamps, bool night, const glm::vec3& player, int maxRealLights);
    // Where the passes sort: the same block from pass to pass.
    const void* orderStorage() const { return order_.data(); }

private:
    struct Entry {
        float distance2;
        size_t index;  // in the lamp list, for ties
        FakeLight* lamp;
    };
    // Kept between passes, so a pass allocates nothing once it has seen every lamp.
    std::vector<Entry> order_;
};

}  // namespace ic
