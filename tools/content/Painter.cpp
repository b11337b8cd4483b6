/*
 * Turns shapes described by distance functions into anti-aliased pictures. A shape function
 * returns the signed distance to its edge together with a bounding box. Fill visits the pixels of
 * that box, converts the distance at each pixel centre to coverage and blends the colour into
 * pixels_, which holds premultiplied colour with the bottom row first. ToImage undoes both the
 * premultiplying and the row order.
 */
#include "tools/content/Painter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace ic::author {
namespace {

// Premultiplied "over".
void Over(glm::vec4& under, glm::vec4 colour, float alpha) {
    // colour comes in straight, not premultiplied, and alpha already includes the shape's
    // coverage.
    const glm::vec4 top{colour.r * alpha, colour.g * alpha, colour.b * alpha, alpha};
    under = top + under * (1.0f - alpha);
}

}  // namespace

Shape Disc(glm::vec2 centre, float radius) {
    // The box is 1 larger than the disc because the soft edge reaches half a pixel beyond the
    // outline.
    return {[=](glm::vec2 p) { return glm::distance(p, centre) - radius; }, centre - radius - 1.0f,
            centre + radius + 1.0f};
}

Shape Ring(glm::vec2 centre, float inner, float outer) {
    return {[=](glm::vec2 p) {
                const float r = glm::distance(p, centre);
                // Negative only between the two radii: for a ring of 34 to 42, r = 38 gives -4 and
                // r = 30 gives 4.
                return std::max(inner - r, r - outer);
            },
            centre - outer - 1.0f, centre + outer + 1.0f};
}

Shape Capsule(glm::vec2 a, glm::vec2 b, float width) {
    const float r = width / 2 + 1;
    return {[=](glm::vec2 p) {
                const glm::vec2 ab = b - a;
                const float length2 = glm::dot(ab, ab);
                // The nearest point on the segment; clamping t makes the round ends. When a equals
                // b, t stays 0 and the shape is a disc.
                const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
                return glm::distance(p, a + ab * t) - width / 2;
            },
            glm::min(a, b) - r, glm::max(a, b) + r};
}

Shape RoundedBox(glm::vec2 centre, glm::vec2 size, float radius) {
    return {[=](glm::vec2 p) {
                // Offset from an inner box shrunk by radius. For a 100 by 100 box with radius 10,
                // a point 45 right of the centre has q = (5, -40), and the result is 5 + 0 - 10 =
                // -5, that is 5 inside the edge.
                const glm::vec2 q = glm::abs(p - centre) - size / 2.0f + radius;
                return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            },
            centre - size / 2.0f - 1.0f, centre + size / 2.0f + 1.0f};
}

Shape Polygon(std::vector<glm::vec2> corners) {
    // Needs at least one corner.
    glm::vec2 lo = corners.front();
    glm::vec2 hi = corners.front();
    for (glm::vec2 c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {[corners = std::move(corners)](glm::vec2 p) {
                float distance = -1e9f;
                for (size_t i = 0; i < corners.size(); ++i) {
                    const glm::vec2 a = corners[i];
                    const glm::vec2 edge = glm::normalize(corners[(i + 1) % corners.size()] - a);
                    // The vector is the edge's right-hand normal, which points outwards when
                    // corners run anticlockwise; the largest value wins, so a point is inside only
                    // if it is behind every edge. Neighbouring corners must differ, or normalize
                    // has no direction to give.
                    distance = std::max(distance, glm::dot(p - a, glm::vec2(edge.y, -edge.x)));
                }
                return distance;
            },
            lo - 1.0f, hi + 1.0f};
}

Painter::Painter(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width * height)) {}

Shape Painter::Everything() const {
    const glm::vec2 size{static_cast<float>(width_), static_cast<float>(height_)};
    return {[](glm::vec2) { return -1.0f; }, {0.0f, 0.0f}, size};
}

void Painter::Fill(const Shape& shape, glm::vec4 colour) {
    Fill(shape, [colour](glm::vec2) { return colour; });
}

void Painter::Fill(const Shape& shape, const std::function<glm::vec4(glm::vec2)>& colourAt) {
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.min.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.min.y)));
    // Clipped to the picture; a shape wholly outside leaves an empty range.
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(shape.max.x)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(shape.max.y)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // A pixel centre on the edge is half covered; half a pixel inside it is full and half
            // a pixel outside it is empty.
            const float coverage = std::clamp(0.5f - shape.distance(p), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const glm::vec4 colour = colourAt(p);
            Over(pixels_[static_cast<size_t>(y * width_ + x)], colour, coverage * colour.a);
        }
    }
}

Image Painter::ToImage() const {
    Image image = Image::Filled(width_, height_, Rgba8{});
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const glm::vec4 c = pixels_[static_cast<size_t>(y * width_ + x)];
            // Dividing by alpha gives straight colour back; a fully transparent pixel divides by 1
            // instead of 0.
            const float a = c.a > 0.0f ? c.a : 1.0f;
            image.SetPixel(x, height_ - 1 - y, Rgba8{byte(c.r / a), byte(c.g / a), byte(c.b / a), byte(c.a)});
        }
    }
    return image;
}

}  // namespace ic::author
