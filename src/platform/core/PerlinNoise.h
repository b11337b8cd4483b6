#pragma once

namespace ic {

// Smooth two-dimensional noise for the game's wobbles and terrain: deterministic,
// 0.5 on every integer lattice point (and for non-finite input), within [0, 1].
// The pattern repeats every 256 units along each axis.
class PerlinNoise {
public:
    static float Noise(float x, float y);
};

}  // namespace ic
