#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Image.h"

namespace ic {
class Camera;
}

namespace ic::test {

// Kept as render-out/<name>.png beside the build, for people to look at.
void KeepPicture(const Image& image, const std::string& name);
// The mean colour of a square of pixels around a picture position (top row first).
Color MeanAround(const Image& image, int x, int y, int half = 2);
// The same around where a world point shows through the camera.
Color MeanAt(const Image& image, const Camera& camera, const glm::vec3& world, int half = 2);
inline float Brightness(const Color& c) { return (c.r + c.g + c.b) / 3.0f; }

}  // namespace ic::test
