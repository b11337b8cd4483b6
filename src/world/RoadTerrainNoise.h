#pragma once

namespace ic::road {

// Smoothstep of t clamped to [0, 1].
float Smooth01(float t);

// The platform's Perlin noise (about 0 to 1), shifted by an offset that depends on the seed.
float Perlin2D(float x, float z, int seed);

// How much of the terrain noise is in at this distance from the inner edge: a smooth
// ramp over `falloff` metres, all of it when there is no falloff distance.
float EdgeFalloff(float distFromInner, float falloff);

}  // namespace ic::road
