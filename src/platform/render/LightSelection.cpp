/*
 * Scans the lights once, keeping a short sorted array of the best seen so far, then copies that
 * array into the caller's list. A light ranks by its strength at the object, then by its squared
 * distance to the viewer.
 */
#include "platform/render/LightSelection.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Light.h"

namespace ic {

void SelectLights(const Bounds& bounds, int layer, std::span<Light* const> lights, int maxLights,
                  const glm::vec3& viewer, std::vector<const Light*>& out) {
    out.clear();
    if (maxLights <= 0) return;
    struct Candidate {
        const Light* light;
        float strength;
        float viewer2;
        bool Beats(const Candidate& other) const {
            return strength != other.strength ? strength > other.strength : viewer2 < other.viewer2;
        }
    };
    Candidate best[16];
    // The array caps the result at 16 even when maxLights asks for more.
    const int keep = std::min(maxLights, 16);
    int count = 0;
    for (const Light* light : lights) {
        if (light->type == LightType::Directional || !light->layers().Contains(layer)) continue;
        const glm::vec3 at = light->transform().position();
        const float d2 = bounds.SqrDistance(at);
        if (d2 > light->range * light->range) continue;
        const glm::vec3 offset = at - viewer;
        // Intensity 4 at squared distance 3 gives 4 / (1 + 3) = 1; the added 1 keeps the division
        // finite at distance 0.
        const Candidate c{light, light->intensity / (1.0f + d2), glm::dot(offset, offset)};
        // Insertion into a short sorted list; full ties keep the earlier light.
        int slot = count < keep ? count : keep;
        while (slot > 0 && c.Beats(best[slot - 1])) --slot;
        if (slot >= keep) continue;
        // Once the list is full, shifting starts at its last slot, so the weakest entry is
        // overwritten.
        const int last = std::min(count, keep - 1);
        for (int i = last; i > slot; --i) best[i] = best[i - 1];
        best[slot] = c;
        count = std::min(count + 1, keep);
    }
    for (int i = 0; i < count; ++i) out.push_back(best[i].light);
}

}  // namespace ic
