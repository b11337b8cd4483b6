/*
 * A rectangle stored as a corner and a size, with the tests and cuts that placing and clipping
 * need. Contains counts the edges as inside, while Overlaps and Intersect treat rectangles that
 * only touch as not meeting. Nothing forces sizes to be positive; Empty is true for zero and
 * negative ones alike.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace ic {

// An axis-aligned rectangle: x, y is the bottom-left corner (y up).
struct UiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr UiRect() = default;
    constexpr UiRect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    // A max below min is kept as a negative size, not swapped.
    static UiRect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }

    // Edges included.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool Overlaps(const UiRect& o) const {
        // Spans 0..10 and 10..20 fail here, as 10 < 10 is false.
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    // Empty (zero size) when they do not meet.
    UiRect Intersect(const UiRect& o) const {
        // The larger of the lower corners and the smaller of the upper ones: 0..10 with 6..20
        // gives 6..10, a width of 4.
        glm::vec2 lo = glm::max(min(), o.min());
        glm::vec2 hi = glm::min(max(), o.max());
        if (hi.x <= lo.x || hi.y <= lo.y) return {lo.x, lo.y, 0, 0};
        return FromMinMax(lo, hi);
    }
    bool Empty() const { return width <= 0 || height <= 0; }

    friend constexpr bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace ic
