#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Image.h"

namespace ic::test {

// What the X server shows on its screen's top-left `size` pixels, top row
// first, wherever the game thinks its window is; black when it cannot be read.
Image X11Screen(const std::string& displayName, glm::ivec2 size);

}  // namespace ic::test
