/*
 * A plain four-float colour with named constants usable at compile time and conversion to and from
 * glm::vec4 in r, g, b, a order; channels are neither clamped nor rescaled.
 */
#pragma once

#include <glm/vec4.hpp>

namespace ic {

// Linear RGBA, each channel 0..1 (HDR colours may exceed 1).
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    static Color FromVec4(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

    // Compares channels exactly, with no tolerance, so a computed colour can differ from a
    // visually identical constant.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace ic
