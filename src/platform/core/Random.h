#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace ic {

// The game's one seeded random source. Our own generator (xoshiro128**, seeded
// through splitmix64) and our own mappings, so a seed gives the same numbers on
// every machine and standard library. Seeded with 1 until Seed() is called.
class Random {
public:
    static void Seed(uint32_t seed);

    // The generator's next raw 32 bits; every other draw is built on these.
    static uint32_t NextRaw();

    // Uniform in [a, b] with both ends reachable; a > b draws from [b, a].
    static float Range(float a, float b);
    // Uniform in [a, b), never b; a when b <= a.
    static int Range(int a, int b);
    // Uniform in [0, 1], both ends included.
    static float Value();

    static glm::vec2 InsideUnitCircle();
    static glm::vec3 InsideUnitSphere();
    static glm::vec3 OnUnitSphere();

    // How a raw draw becomes a range value: 0 gives a, the largest raw value gives
    // b (float) or b - 1 (int).
    static float MapToRange(uint32_t raw, float a, float b);
    static int MapToRange(uint32_t raw, int a, int b);
};

}  // namespace ic
