/*
 * Ranks lamps by distance from the player and lets only the first maxRealLights choose their own
 * state. UpdateLight reads FakeLightHub, so the night flag and player passed here should agree
 * with the hub's.
 */
#include "platform/render/LightBudget.h"

#include <algorithm>
#include <cstddef>

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"

namespace ic {

void LightBudget::Apply(std::vector<Ref<FakeLight>>& lamps, bool night, const glm::vec3& player,
                        int maxRealLights) {
    // Must come first, because the code below dereferences every lamp.
    std::erase_if(lamps, [](const Ref<FakeLight>& lamp) { return !lamp; });
    if (!night) {
        for (const Ref<FakeLight>& lamp : lamps) lamp->UpdateLight();
        return;
    }
    order_.clear();
    for (size_t i = 0; i < lamps.size(); ++i) {
        // Squared distance gives the same order without a square root.
        const glm::vec3 offset = lamps[i]->transform().position() - player;
        order_.push_back({glm::dot(offset, offset), i, lamps[i].get()});
    }
    // Not stable_sort: it takes a buffer of its own each call.
    std::sort(order_.begin(), order_.end(), [](const Entry& a, const Entry& b) {
        return a.distance2 != b.distance2 ? a.distance2 < b.distance2 : a.index < b.index;
    });
    for (size_t i = 0; i < order_.size(); ++i) {
        // A limit of zero or less forces every lamp into its cheap state.
        if (static_cast<int>(i) < maxRealLights) {
            order_[i].lamp->UpdateLight();
        } else {
            order_[i].lamp->ShowCheap();
        }
    }
}

}  // namespace ic
