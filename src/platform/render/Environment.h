#pragma once

#include <algorithm>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"

namespace ic {

class Light;

// The sky and sun as the renderer sees them this moment, worked out from
// RenderSettings (sky material, sun light): what the sky pass draws and what
// reflection probes capture.
struct Environment {
    Color zenithColor;
    Color horizonColor;
    Color groundColor;
    // What upward surfaces reflect: the sky's average.
    Color skyColor;
    glm::vec3 toSun{0, 1, 0};  // unit vector towards the sun
    Color sunColor;            // colour times intensity; black without a sun
    float sunSize = 0.04f;

    // Whether the sun can lift a lit surface by a step of an 8-bit target:
    // a darker one is left out of the shading, and so are its shadows.
    bool sunShines() const { return std::max({sunColor.r, sunColor.g, sunColor.b}) >= 1.0f / 255.0f; }

    static Environment Current();
    // With this sun instead of the one RenderSettings names.
    static Environment With(const Light* sun);
};

}  // namespace ic
