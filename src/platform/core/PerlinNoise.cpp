#include "platform/core/PerlinNoise.h"

#include <stb/stb_perlin.h>

#include <cmath>

#include "platform/core/Maths.h"

namespace ic {
namespace {

// stb's lattice repeats every 256 cells anyway; folding the input into one period
// first keeps its float-to-int floor in range for any coordinate.
constexpr float kPeriod = 256.0f;

float Fold(float v) { return v - std::floor(v / kPeriod) * kPeriod; }

}  // namespace

float PerlinNoise::Noise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float n = stb_perlin_noise3(Fold(x), Fold(y), 0.0f, 0, 0, 0);
    return maths::Clamp01((n + 1.0f) * 0.5f);
}

}  // namespace ic
