/*
 * Turns a rectangle and a sprite's UVs into triangles added to a mesh part. Each draw type cuts
 * positions and UVs by matching fractions, so the picture stays in register with its shape.
 * PreserveAspect adds no triangles; it gives a rectangle that can be handed to the others. The y
 * axis and v both run upwards, so the lower edge comes first.
 */
#include "platform/ui/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/ui/UiMesh.h"

namespace ic::image_geometry {

UiRect PreserveAspect(const UiRect& rect, glm::vec2 spriteSize, glm::vec2 pivot) {
    // An empty sprite or rectangle has no usable ratio, and the divisions below need heights above
    // zero.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return rect;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const float rectRatio = rect.width / rect.height;
    UiRect out = rect;
    // A sprite relatively wider than the rectangle keeps the full width and loses height. One of
    // 200 by 100 in a square of 100 becomes 50 high, and a pivot of 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
        out.height = rect.width / spriteRatio;
        out.y += (rect.height - out.height) * pivot.y;
    } else {
        out.width = rect.height * spriteRatio;
        out.x += (rect.width - out.width) * pivot.x;
    }
    return out;
}

void Simple(UiMeshPart& part, const UiRect& rect, const glm::vec4& uv, const Color& colour) {
    part.AddQuad(rect, uv, colour);
}

void Sliced(UiMeshPart& part, const UiRect& rect, const glm::vec4& uv, const glm::vec4& border, glm::vec2 textureSize,
            float unitsPerPixel, bool fillCenter, const Color& colour) {
    glm::vec4 edge = border * unitsPerPixel;
    // Too small for both borders: they share what room there is.
    if (edge.x + edge.z > rect.width && edge.x + edge.z > 0.0f) {
        // Both borders shrink by one factor, which keeps their proportion: 30 and 30 in a width of
        // 40 become 20 and 20, and the middle column vanishes.
        const float k = rect.width / (edge.x + edge.z);
        edge.x *= k;
        edge.z *= k;
    }
    if (edge.y + edge.w > rect.height && edge.y + edge.w > 0.0f) {
        const float k = rect.height / (edge.y + edge.w);
        edge.y *= k;
        edge.w *= k;
    }
    const glm::vec2 uvPerPixel(textureSize.x > 0.0f ? 1.0f / textureSize.x : 0.0f,
                               textureSize.y > 0.0f ? 1.0f / textureSize.y : 0.0f);
    const std::array<float, 4> xs{rect.x, rect.x + edge.x, rect.xMax() - edge.z, rect.xMax()};
    const std::array<float, 4> ys{rect.y, rect.y + edge.y, rect.yMax() - edge.w, rect.yMax()};
    // The UV cuts use the unscaled border, so a shrunken corner still shows its whole part of the
    // texture. A border of 16 pixels on a texture 256 wide cuts 0.0625 in from the edge.
    const std::array<float, 4> us{uv.x, uv.x + border.x * uvPerPixel.x, uv.z - border.z * uvPerPixel.x, uv.z};
    const std::array<float, 4> vs{uv.y, uv.y + border.y * uvPerPixel.y, uv.w - border.w * uvPerPixel.y, uv.w};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter) continue;
            const UiRect piece = UiRect::FromMinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
            // A side without a border leaves a strip of no width or height, which needs no quad.
            if (piece.Empty()) continue;
            part.AddQuad(piece, {us[col], vs[row], us[col + 1], vs[row + 1]}, colour);
        }
    }
}

void FilledLinear(UiMeshPart& part, const UiRect& rect, const glm::vec4& uv, bool horizontal, bool fromFarEdge,
                  float amount, const Color& colour) {
    amount = maths::Clamp01(amount);
    if (amount <= 0.0f) return;
    UiRect r = rect;
    glm::vec4 t = uv;
    if (horizontal) {
        r.width = rect.width * amount;
        if (fromFarEdge) {
            r.x = rect.xMax() - r.width;
            // The UVs are cut along with the rectangle, so the image is uncovered rather than
            // squeezed. For u from 0 to 1 and an amount of 0.25 from the right, the last quarter
            // is drawn with u from 0.75 to 1.
            t.x = maths::LerpUnclamped(uv.z, uv.x, amount);
        } else {
            t.z = maths::LerpUnclamped(uv.x, uv.z, amount);
        }
    } else {
        r.height = rect.height * amount;
        if (fromFarEdge) {
            r.y = rect.yMax() - r.height;
            t.y = maths::LerpUnclamped(uv.w, uv.y, amount);
        } else {
            t.w = maths::LerpUnclamped(uv.y, uv.w, amount);
        }
    }
    part.AddQuad(r, t, colour);
}

namespace {

// Where a ray from the centre of the square [-1, 1]² meets its edge.
glm::vec2 SquareEdge(float degrees) {
    const float radians = glm::radians(degrees);
    const glm::vec2 d(std::cos(radians), std::sin(radians));
    // Scales the larger component to 1 or -1, which puts the point on the edge: 45 degrees gives
    // (1, 1). Sine and cosine are never both zero, so neither is the divisor.
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 below.
    const float r = std::fmod(degrees, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

}  // namespace

// Builds a fan from the centre through the starting point, each corner the sweep passes and the
// end point. Angles run anticlockwise from the right, and sign reverses the turn for clockwise.
void FilledRadial360(UiMeshPart& part, const UiRect& rect, const glm::vec4& uv, int origin, bool clockwise,
                     float amount, const Color& colour) {
    amount = maths::Clamp01(amount);
    if (amount <= 0.0f) return;
    if (amount >= 1.0f) {
        part.AddQuad(rect, uv, colour);
        return;
    }
    static constexpr std::array<float, 4> kStart{-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = kStart[static_cast<size_t>(std::clamp(origin, 0, 3))];
    const float sweep = amount * 360.0f;
    const float sign = clockwise ? -1.0f : 1.0f;

    std::vector<glm::vec2> points{glm::vec2(0.0f), SquareEdge(start)};
    std::vector<float> corners;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // How far into the turn the corner is met. Clockwise from the bottom (-90), the corner at
        // 225 gives -315, wrapped to 45.
        const float along = Wrap360(sign * (corner - start));
        // A corner exactly at the end of the sweep is left out, because the end point added below
        // already falls on it.
        if (along > 0.0f && along < sweep) corners.push_back(along);
    }
    // The fan needs its points in turning order, and a clockwise turn meets the corners in another
    // order than the list. Half a turn clockwise from the bottom gives 135 and then 45 before
    // sorting.
    std::sort(corners.begin(), corners.end());
    for (float along : corners) points.push_back(SquareEdge(start + sign * along));
    points.push_back(SquareEdge(start + sign * sweep));

    std::vector<UiMeshVertex> fan;
    fan.reserve(points.size());
    for (const glm::vec2& p : points) {
        // Maps the square from -1 to 1 onto fractions from 0 to 1, used for position and UV alike;
        // the bottom middle (0, -1) becomes (0.5, 0).
        const glm::vec2 f = (p + 1.0f) * 0.5f;
        fan.push_back({rect.min() + f * rect.size(),
                       {maths::LerpUnclamped(uv.x, uv.z, f.x), maths::LerpUnclamped(uv.y, uv.w, f.y)},
                       colour});
    }
    part.AddFan(fan);
}

}  // namespace ic::image_geometry
