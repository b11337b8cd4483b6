#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/ui/UiRect.h"

namespace ic {

struct UiMeshPart;

// The triangles of an image's draw types. uv is u0, v0, u1, v1 of the sprite.
namespace image_geometry {

// The largest rectangle of the sprite's shape inside rect, placed by the pivot.
UiRect PreserveAspect(const UiRect& rect, glm::vec2 spriteSize, glm::vec2 pivot);

void Simple(UiMeshPart& part, const UiRect& rect, const glm::vec4& uv, const Color& colour);

// Nine pieces: the corners keep their size, the edges and centre stretch. The
// border is left, bottom, right, top in texture pixels, drawn unitsPerPixel
// canvas units a pixel and shrunk when the rectangle is too small for it.
void Sliced(UiMeshPart& part, const UiRect& rect, const glm::vec4& uv, const glm::vec4& border, glm::vec2 textureSize,
            float unitsPerPixel, bool fillCenter, const Color& colour);

// Cut to `amount` of the rectangle from one edge: the left (or the bottom);
// from the right (or the top) with fromFarEdge.
void FilledLinear(UiMeshPart& part, const UiRect& rect, const glm::vec4& uv, bool horizontal, bool fromFarEdge,
                  float amount, const Color& colour);

// A pie of `amount` turns around the centre, starting at the middle of an edge
// (0 bottom, 1 right, 2 top, 3 left). The turn is measured on the rectangle
// mapped to a square, so 1/8 always reaches a corner.
void FilledRadial360(UiMeshPart& part, const UiRect& rect, const glm::vec4& uv, int origin, bool clockwise,
                     float amount, const Color& colour);

}  // namespace image_geometry
}  // namespace ic
