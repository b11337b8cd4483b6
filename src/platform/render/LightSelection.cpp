/*
 * Keeps a short list on the stack, sorted strongest first, and inserts each light that passes the
 * type, layer and range tests; out is cleared first and receives at most 16 lights.
 */
#include "platform/render/LightSelection.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/Light.h"

namespace ic {

void SelectLights(const Bounds& bounds, int layer, std::span<Light* const> lights, int maxLights,
                  std::vector<const Light*>& out) {
    out.clear();
    if (maxLights <= 0) return;
    struct Candidate {
        const Light* light;
        float strength;
    };
    Candidate best[16];
    const int keep = std::min(maxLights, 16);
    int count = 0;
    for (const Light* light : lights) {
        if (light->type == LightType::Directional || !light->layers().Contains(layer)) continue;
        const float d2 = bounds.SqrDistance(light->transform().position());
        if (d2 > light->range * light->range) continue;
        // The added 1 prevents division by zero: intensity 2 scores 2 at distance 0 and 0.4 at
        // distance 2.
        const Candidate c{light, light->intensity / (1.0f + d2)};
        // Insertion into a short sorted list; ties keep the earlier light.
        int at = count < keep ? count : keep;
        while (at > 0 && best[at - 1].strength < c.strength) --at;
        if (at >= keep) continue;
        // In a full list the shift overwrites the weakest entry; otherwise it opens a slot at the
        // end.
        const int last = std::min(count, keep - 1);
        for (int i = last; i > at; --i) best[i] = best[i - 1];
        best[at] = c;
        count = std::min(count + 1, keep);
    }
    for (int i = 0; i < count; ++i) out.push_back(best[i].light);
}

}  // namespace ic
