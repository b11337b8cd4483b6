#include "platform/core/Random.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

// Products and sums are kept in separate statements throughout: a compiler that
// fuses a * b + c into one instruction would otherwise change the last bits, and
// with them which draws are accepted, on some machines. For the same reason draws
// are never made inside one argument list, whose order is unspecified.
namespace ic {
namespace {

constexpr uint32_t kDefaultSeed = 1;

uint64_t SplitMix64(uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::array<uint32_t, 4> SeededState(uint32_t seed) {
    uint64_t x = seed;
    const uint64_t first = SplitMix64(x);
    const uint64_t second = SplitMix64(x);
    return {static_cast<uint32_t>(first), static_cast<uint32_t>(first >> 32),
            static_cast<uint32_t>(second), static_cast<uint32_t>(second >> 32)};
}

std::array<uint32_t, 4>& State() {
    static std::array<uint32_t, 4> state = SeededState(kDefaultSeed);
    return state;
}

float SquaredLength(glm::vec2 v) {
    const float xx = v.x * v.x;
    const float yy = v.y * v.y;
    return xx + yy;
}

float SquaredLength(glm::vec3 v) {
    const float xx = v.x * v.x;
    const float yy = v.y * v.y;
    const float zz = v.z * v.z;
    const float xy = xx + yy;
    return xy + zz;
}

}  // namespace

void Random::Seed(uint32_t seed) { State() = SeededState(seed); }

uint32_t Random::NextRaw() {
    std::array<uint32_t, 4>& s = State();
    const uint32_t result = std::rotl(s[1] * 5u, 7) * 9u;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 11);
    return result;
}

float Random::Range(float a, float b) { return MapToRange(NextRaw(), a, b); }

int Random::Range(int a, int b) { return MapToRange(NextRaw(), a, b); }

float Random::Value() { return MapToRange(NextRaw(), 0.0f, 1.0f); }

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const glm::vec2 v(x, y);
        if (SquaredLength(v) <= 1.0f) return v;
    }
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const glm::vec3 v(x, y, z);
        if (SquaredLength(v) <= 1.0f) return v;
    }
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        const glm::vec3 v = InsideUnitSphere();
        const float squared = SquaredLength(v);
        // Points near the centre have too little precision left for a direction.
        if (squared > 1e-4f) return v / std::sqrt(squared);
    }
}

float Random::MapToRange(uint32_t raw, float a, float b) {
    // Weighting both ends lands t = 0 and t = 1 exactly on a and b for any pair.
    const double t = static_cast<double>(raw) / 4294967295.0;
    const double fromA = static_cast<double>(a) * (1.0 - t);
    const double fromB = static_cast<double>(b) * t;
    const float value = static_cast<float>(fromA + fromB);
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

int Random::MapToRange(uint32_t raw, int a, int b) {
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    const uint64_t offset = (static_cast<uint64_t>(raw) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(offset));
}

}  // namespace ic
