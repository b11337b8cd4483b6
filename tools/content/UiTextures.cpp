/*
 * Draws three white shapes whose alpha is worked out pixel by pixel, and saves them as PNG files.
 * Each shape is a function giving the distance inside its edge in pixels; Shape clamps that to
 * 0..1, which leaves a soft edge about one pixel wide. Saving stops at the first failure.
 */
#include "tools/content/UiTextures.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Image.h"
#include "tools/author/AssetTree.h"
#include "tools/author/AuthoringStep.h"

namespace ic::author {
namespace {

// White with coverage in alpha: images tint it with their colour.
Image Shape(int size, float (*coverage)(float x, float y, float size)) {
    Image image = Image::Filled(size, size, Rgba8{255, 255, 255, 0});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float a = std::clamp(coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                                                static_cast<float>(size)),
                                       0.0f, 1.0f);
            image.SetPixel(x, y, Rgba8{255, 255, 255, static_cast<uint8_t>(std::lround(a * 255.0f))});
        }
    }
    return image;
}

// The smaller of the distances to the two edges decides; at size 256 the band runs from radius
// 98.28 to 126.
float Ring(float x, float y, float size) {
    const float r = std::hypot(x - size / 2, y - size / 2);
    const float outer = size / 2 - 2;
    const float inner = outer * 0.78f;
    return std::min(outer - r, r - inner) + 0.5f;
}

float Disc(float x, float y, float size) { return size / 2 - 1 - std::hypot(x - size / 2, y - size / 2) + 0.5f; }

// A rounded square for 9-sliced panels and buttons (border 24 px).
float Rounded(float x, float y, float size) {
    // Clamping finds the nearest point of an inner square, 24 to 40 at size 64, so only the
    // corners curve. The size must be at least 48 to keep the clamp's range valid.
    const float radius = 24.0f;
    const float cx = std::clamp(x, radius, size - radius);
    const float cy = std::clamp(y, radius, size - radius);
    return radius - std::hypot(x - cx, y - cy) + 0.5f;
}

}  // namespace

bool UiTextures::Build(AuthoringContext& context) {
    return context.assets.SaveBytes("UI/Ring.png", Shape(256, Ring).EncodePng()) &&
           context.assets.SaveBytes("UI/Disc.png", Shape(128, Disc).EncodePng()) &&
           context.assets.SaveBytes("UI/Rounded.png", Shape(64, Rounded).EncodePng());
}

}  // namespace ic::author
