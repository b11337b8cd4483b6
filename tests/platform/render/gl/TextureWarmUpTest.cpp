#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/GpuResources.h"
#include "platform/render/gl/RenderFixture.h"

namespace ic::test {
namespace {

using TextureWarmUp = RenderFixture;

bool OnGpu(const Texture& texture) { return texture.gpuVersion() == texture.version(); }

// Every pixel different from its neighbours, so a row out of place or flipped shows.
Image Pattern(int width, int height, uint8_t seed) {
    Image image = Image::Filled(width, height, {0, 0, 0, 255});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.SetPixel(x, y, {static_cast<uint8_t>(x * 7 + seed), static_cast<uint8_t>(y * 13 + x),
                                  static_cast<uint8_t>(y * 3 + seed), static_cast<uint8_t>(255 - y)});
        }
    }
    return image;
}

// A mip level as the GL holds it, bottom row first.
std::vector<uint8_t> ReadBack(GLuint texture, int level) {
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0;
    GLint height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::vector<uint8_t> BottomRowFirst(Image image) {
    image.FlipVertically();
    return {image.Pixels().begin(), image.Pixels().end()};
}

// Strips of this many rows of a 300-wide picture; 523 rows leave a short last strip.
constexpr int kStripWidth = 300;
constexpr int kStripHeight = 523;
constexpr size_t kStripTexels = 40 * kStripWidth;

// A slice stops once its pixels are up; a texture nobody kept is skipped.
TEST_F(TextureWarmUp, WarmingUploadsNewTexturesASliceAtATime) {
    constexpr int kSide = 512;
    static_assert(static_cast<size_t>(kSide) * kSide >= RenderSystem::kWarmTexelsPerFrame);
    const std::shared_ptr<Texture> first = Texture::Create(kSide, kSide);
    Texture::Create(8, 8);  // dropped at once
    const std::shared_ptr<Texture> second = Texture::Create(kSide, kSide);
    EXPECT_FALSE(render_->Warm());
    EXPECT_TRUE(OnGpu(*first));
    EXPECT_FALSE(OnGpu(*second));
    EXPECT_TRUE(render_->Warm());
    EXPECT_TRUE(OnGpu(*second));
    EXPECT_EQ(render_->queuedUploads(), 0u);
}

// With no load on the way, each drawn frame takes one texture up ahead of its first use.
TEST_F(TextureWarmUp, BetweenLoadsEachFrameUploadsOne) {
    const std::shared_ptr<Texture> a = Texture::Create(16, 16);
    const std::shared_ptr<Texture> b = Texture::Create(16, 16);
    Frame();
    EXPECT_TRUE(OnGpu(*a));
    EXPECT_FALSE(OnGpu(*b));
    Frame();
    EXPECT_TRUE(OnGpu(*b));
}

// Base level and mip levels come out as a whole upload makes them, and the
// picture is not marked uploaded while rows are still missing.
TEST_F(TextureWarmUp, StripsBuildThePictureAWholeUploadBuilds) {
    GpuResources gpu;
    const Image picture = Pattern(kStripWidth, kStripHeight, 5);
    const std::shared_ptr<Texture> strips = Texture::FromImage(picture, true);
    const std::shared_ptr<Texture> whole = Texture::FromImage(picture, true);
    int steps = 1;
    while (!gpu.UploadStrip(*strips, kStripTexels)) {
        EXPECT_FALSE(OnGpu(*strips));
        ++steps;
    }
    EXPECT_EQ(steps, (kStripHeight + 39) / 40);
    EXPECT_TRUE(OnGpu(*strips));
    const GLuint wholeName = gpu.Texture(*whole);
    const GLuint stripsName = gpu.Texture(*strips);
    EXPECT_EQ(ReadBack(stripsName, 0), BottomRowFirst(picture));
    for (int level : {1, 4, 9}) EXPECT_EQ(ReadBack(stripsName, level), ReadBack(wholeName, level)) << level;
}

// A draw that comes while strips are still missing gets the whole picture,
// and a picture changed part-way starts again at its new size.
TEST_F(TextureWarmUp, NothingDrawsHalfAPicture) {
    struct Case {
        const char* what;
        bool changedPartWay;
    };
    for (const Case& c : {Case{"drawn part-way", false}, Case{"changed part-way", true}}) {
        GpuResources gpu;
        const std::shared_ptr<Texture> texture = Texture::FromImage(Pattern(kStripWidth, kStripHeight, 1), false);
        EXPECT_FALSE(gpu.UploadStrip(*texture, kStripTexels)) << c.what;
        Image expected = texture->pixels();
        if (c.changedPartWay) {
            expected = Pattern(kStripWidth / 2, kStripHeight + 9, 77);
            texture->SetPixels(expected);
            EXPECT_FALSE(gpu.UploadStrip(*texture, kStripTexels)) << c.what;
        }
        EXPECT_EQ(ReadBack(gpu.Texture(*texture), 0), BottomRowFirst(expected)) << c.what;
        EXPECT_TRUE(OnGpu(*texture)) << c.what;
    }
}

// One picture larger than a slice spreads over several, then the next one follows.
TEST_F(TextureWarmUp, ALargePictureWarmsOverSeveralSlices) {
    const std::shared_ptr<Texture> large = Texture::Create(1024, 1024);
    const std::shared_ptr<Texture> small = Texture::Create(8, 8);
    int slices = 1;
    while (!render_->Warm()) ++slices;
    EXPECT_EQ(slices, 1024 * 1024 / static_cast<int>(RenderSystem::kWarmTexelsPerFrame) + 1);
    EXPECT_TRUE(OnGpu(*large));
    EXPECT_TRUE(OnGpu(*small));
}

}  // namespace
}  // namespace ic::test
