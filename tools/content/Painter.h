#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Image.h"

namespace ic::author {

// Distance to a shape's edge, negative inside, with the box of pixels it can touch.
struct Shape {
    std::function<float(glm::vec2)> distance;
    glm::vec2 min;
    glm::vec2 max;
};

Shape Disc(glm::vec2 centre, float radius);
Shape Ring(glm::vec2 centre, float inner, float outer);
// A stroke with round ends.
Shape Capsule(glm::vec2 a, glm::vec2 b, float width);
Shape RoundedBox(glm::vec2 centre, glm::vec2 size, float radius);
// A convex polygon, corners anticlockwise: inside is left of every edge.
Shape Polygon(std::vector<glm::vec2> corners);

// A picture painted in y-up pixel coordinates, anti-aliased shapes laid over each
// other (premultiplied), each shape visiting only its own box.
class Painter {
public:
    Painter(int width, int height);

    glm::vec2 centre() const { return {width_ / 2.0f, height_ / 2.0f}; }
    // The whole picture, for a fill that colours every pixel by position.
    Shape Everything() const;

    void Fill(const Shape& shape, glm::vec4 colour);
    void Fill(const Shape& shape, const std::function<glm::vec4(glm::vec2)>& colourAt);
    // Top row first, as pictures are stored.
    Image ToImage() const;

private:
    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
};

}  // namespace ic::author
