#include "world/RoadTerrainNoise.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Maths.h"
#include "platform/core/PerlinNoise.h"

namespace ic::road {
namespace {

// fmod keeps the dividend's sign, so negative seeds shift the other way.
float SeedOffset(int seed, double factor) {
    return static_cast<float>(std::fmod(static_cast<double>(seed) * factor, 10000.0));
}

}  // namespace

float Smooth01(float t) {
    t = maths::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

float Perlin2D(float x, float z, int seed) {
    return PerlinNoise::Noise(x + SeedOffset(seed, 0.12345), z + SeedOffset(seed, 0.54321));
}

float EdgeFalloff(float distFromInner, float falloff) {
    if (falloff <= 0.0001f) return 1.0f;
    return Smooth01(distFromInner / std::max(falloff, 0.0001f));
}

}  // namespace ic::road
