#include <string>

#include <gtest/gtest.h>

#include "platform/render/RenderQuality.h"

namespace ic {
namespace {

class Quality : public ::testing::Test {
protected:
    Quality() { RenderQuality::Reset(); }
    ~Quality() override { RenderQuality::Reset(); }
};

TEST_F(Quality, ASoftwareGlDrawsWithoutMultisampling) {
    struct Case {
        const char* renderer;
        int level;
        int explicitSamples;  // 0: the level's own profile
        int expected;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", RenderQuality::kHigh, 0, 1},
        {"softpipe", RenderQuality::kHigh, 0, 1},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", RenderQuality::kLow, 0, 1},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", RenderQuality::kMedium, 8, 1},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", RenderQuality::kHigh, 0, 4},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", RenderQuality::kLow, 8, 8},
        {"", RenderQuality::kHigh, 0, 4},
    };
    for (const Case& c : cases) {
        RenderQuality::Reset();
        RenderQuality::SetGlRenderer(c.renderer);
        RenderQuality::SetQualityLevel(c.level);
        if (c.explicitSamples > 0) {
            RenderProfile tier;
            tier.name = "Tier";
            tier.msaaSamples = c.explicitSamples;
            RenderQuality::SetRenderProfile(tier);
        }
        const RenderProfile active = RenderQuality::activeProfile();
        EXPECT_EQ(active.msaaSamples, c.expected) << c.renderer << " level " << c.level;
        const RenderProfile& own = RenderQuality::LevelProfile(c.level);
        if (c.explicitSamples == 0) {
            EXPECT_EQ(active.shadowResolution, own.shadowResolution) << "only the samples are held back";
        }
    }
    EXPECT_EQ(RenderQuality::LevelProfile(RenderQuality::kHigh).msaaSamples, 4) << "the level's own profile stays";
    RenderQuality::Reset();
    RenderQuality::SetQualityLevel(RenderQuality::kHigh);
    EXPECT_EQ(RenderQuality::activeProfile().msaaSamples, 4) << "a reset forgets the GL";
}

TEST_F(Quality, VerticalSyncIsOnUnlessTurnedOffAndClampsToOnOrOff) {
    EXPECT_EQ(RenderQuality::vSyncCount(), 1);
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 1}, {-3, 0}};
    for (const auto& [asked, kept] : cases) {
        RenderQuality::SetVSyncCount(asked);
        EXPECT_EQ(RenderQuality::vSyncCount(), kept) << asked;
    }
    RenderQuality::Reset();
    EXPECT_EQ(RenderQuality::vSyncCount(), 1);
}

}  // namespace
}  // namespace ic
