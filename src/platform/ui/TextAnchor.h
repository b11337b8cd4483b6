#pragma once

#include <glm/vec2.hpp>

#include "platform/core/FieldEnum.h"

namespace ic {

// Where content sits in a rectangle, in reading order.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

template <>
struct FieldEnum<TextAnchor> : FieldEnumRange<TextAnchor::UpperLeft, TextAnchor::LowerRight> {};

// 0, 0.5 or 1 along each axis (x from the left, y from the bottom).
inline glm::vec2 AnchorFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace ic
