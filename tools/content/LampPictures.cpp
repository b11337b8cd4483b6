#include "tools/content/LampPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/Image.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"

namespace ic::author {
namespace {

// A symbol is a test on a point of the square -1..1 (y up).
using Symbol = std::function<bool(float x, float y)>;

constexpr int kSize = 128;
constexpr int kSamples = 4;  // per side of a pixel, for smooth edges

// The dark disc behind every symbol; the symbol itself is white.
Image Draw(const Symbol& symbol) {
    Image image = Image::Filled(kSize, kSize, Rgba8{255, 255, 255, 0});
    for (int row = 0; row < kSize; ++row) {
        for (int column = 0; column < kSize; ++column) {
            int disc = 0, mark = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = ((column + (sx + 0.5f) / kSamples) / kSize) * 2.0f - 1.0f;
                    const float y = 1.0f - ((row + (sy + 0.5f) / kSamples) / kSize) * 2.0f;
                    if (x * x + y * y > 0.97f * 0.97f) continue;
                    ++disc;
                    if (symbol(x, y)) ++mark;
                }
            }
            constexpr float kAll = kSamples * kSamples;
            const float markShare = static_cast<float>(mark) / kAll;
            const float discShare = static_cast<float>(disc) / kAll;
            const float alpha = std::max(markShare, discShare * 0.7f);
            // Premultiplied blend of white over a dark grey, stored straight.
            const float grey = alpha > 0 ? (markShare * 1.0f + (alpha - markShare) * 0.12f) / alpha : 1.0f;
            image.SetPixel(column, row,
                           Rgba8{static_cast<uint8_t>(std::lround(grey * 255)), static_cast<uint8_t>(std::lround(grey * 255)),
                                 static_cast<uint8_t>(std::lround(grey * 255)), static_cast<uint8_t>(std::lround(alpha * 255))});
        }
    }
    return image;
}

bool InBox(float x, float y, float left, float bottom, float right, float top) {
    return x >= left && x <= right && y >= bottom && y <= top;
}

// The lamp body: a half disc with its flat side towards the beams.
bool LampBody(float x, float y) {
    const float flat = -0.12f, radius = 0.45f;
    return x >= flat && (x - flat) * (x - flat) + y * y <= radius * radius;
}

// Three beams to the left of the lamp, dipped for the low beam.
bool Beams(float x, float y, float dip) {
    for (float at : {-0.28f, 0.0f, 0.28f}) {
        const float lineY = at - dip * (-0.15f - x);
        if (x >= -0.72f && x <= -0.22f && std::abs(y - lineY) <= 0.055f) return true;
    }
    return false;
}

bool Arrow(float x, float y, float direction) {
    const float u = x * direction;  // along the arrow, tip at +0.62
    const bool head = u >= 0.02f && u <= 0.62f && std::abs(y) <= (0.62f - u) * 0.95f;
    const bool shaft = u >= -0.6f && u <= 0.05f && std::abs(y) <= 0.16f;
    return head || shaft;
}

// A triangle outline inside a larger one: the hazard sign.
bool Hazard(float x, float y) {
    const auto inTriangle = [x, y](float scale) {
        const float top = 0.62f * scale, bottom = -0.45f * scale;
        if (y > top || y < bottom) return false;
        const float halfWidth = (top - y) / (top - bottom) * 0.62f * scale;
        return std::abs(x) <= halfWidth;
    };
    return (inTriangle(1.0f) && !inTriangle(0.72f)) || (inTriangle(0.44f) && !inTriangle(0.2f));
}

// A horn: a short neck widening into a bell, with two sound arcs.
bool Horn(float x, float y) {
    const bool neck = InBox(x, y, -0.6f, -0.14f, -0.3f, 0.14f);
    const bool bell = x >= -0.3f && x <= 0.12f && std::abs(y) <= 0.14f + (x + 0.3f) * 0.9f;
    const float r = std::hypot(x - 0.05f, y);
    const bool arcs = x > 0.2f && std::abs(y) < (x - 0.05f) * 1.1f &&
                      (std::abs(r - 0.38f) <= 0.05f || std::abs(r - 0.58f) <= 0.05f);
    return neck || bell || arcs;
}

}  // namespace

bool LampPictures::Build(AuthoringContext& context) {
    const auto save = [&context](const char* name, const Symbol& symbol) {
        return context.assets.SaveBytes(std::string(name) + ".png", Draw(symbol).EncodePng());
    };
    return save(kHeadLamp, [](float x, float y) { return LampBody(x, y) || Beams(x, y, 0.45f); }) &&
           save(kHighBeam, [](float x, float y) { return LampBody(x, y) || Beams(x, y, 0.0f); }) &&
           save(kSignalLeft, [](float x, float y) { return Arrow(x, y, -1.0f); }) &&
           save(kSignalRight, [](float x, float y) { return Arrow(x, y, 1.0f); }) &&
           save(kHazard, Hazard) && save(kHorn, Horn);
}

}  // namespace ic::author
