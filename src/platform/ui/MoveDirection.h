#pragma once

#include <glm/vec2.hpp>

namespace ic {

// A step of keyboard or gamepad navigation on screen.
enum class MoveDirection { Left, Right, Up, Down };

// One screen pixel that way (y up).
constexpr glm::vec2 DirectionVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left: return {-1.0f, 0.0f};
        case MoveDirection::Right: return {1.0f, 0.0f};
        case MoveDirection::Up: return {0.0f, 1.0f};
        case MoveDirection::Down: return {0.0f, -1.0f};
    }
    return {0.0f, 0.0f};
}

}  // namespace ic
