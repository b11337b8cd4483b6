#pragma once

#include <glm/vec2.hpp>

namespace ic {

// This frame's pointer movement over the world, in pixels (x right, y up): the
// fingers (and the mouse's left button) whose press did not land on the
// on-screen controls, so steering or braking never swings the camera.
glm::vec2 CameraDragThisFrame();

}  // namespace ic
