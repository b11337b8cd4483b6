#pragma once

#include <glm/vec2.hpp>

namespace ic {

class RectTransform;

namespace ui_layout {

// What a rectangle's content asks for: a LayoutElement's sizes, else its
// layout group's, else its label's text, else its current size.
glm::vec2 PreferredSize(const RectTransform& rect);

// Size fitters and layout groups from this rectangle down, parents first.
void Run(RectTransform& root);

}  // namespace ui_layout
}  // namespace ic
