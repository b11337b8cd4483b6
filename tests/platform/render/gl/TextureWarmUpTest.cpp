#include <gtest/gtest.h>

#include <memory>

#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/RenderFixture.h"

namespace ic::test {
namespace {

using TextureWarmUp = RenderFixture;

bool OnGpu(const Texture& texture) { return texture.gpuVersion() == texture.version(); }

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

}  // namespace
}  // namespace ic::test
