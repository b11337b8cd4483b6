/*
 * Saves pictures as PNG files and averages their colours, around a pixel or where a world point
 * lands on screen.
 */
#include "platform/render/demo/Pictures.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"

namespace ic::test {

void KeepPicture(const Image& image, const std::string& name) {
    const std::filesystem::path folder = IC_RENDER_OUT;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(image.SavePng(folder / (name + ".png")));
}

Color MeanAround(const Image& image, int x, int y, int half) {
    float r = 0, g = 0, b = 0;
    int n = 0;
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            const Rgba8 p = image.GetPixel(x + dx, y + dy);
            r += p.r;
            g += p.g;
            b += p.b;
            ++n;
        }
    }
    // With half at 2 the square has 25 pixels, so k is 1/6375 and a white square gives 1 in each
    // channel.
    const float k = 1.0f / (255.0f * static_cast<float>(n));
    return {r * k, g * k, b * k, 1};
}

Color MeanAt(const Image& image, const Camera& camera, const glm::vec3& world, int half) {
    const glm::vec3 s = camera.WorldToScreenPoint(world);
    // Screen y counts from the bottom: at height 270, y 0 is row 269.
    return MeanAround(image, static_cast<int>(s.x), image.Height() - 1 - static_cast<int>(s.y), half);
}

}  // namespace ic::test
