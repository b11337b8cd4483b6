/*
 * Checks the settings that RenderQuality keeps as static state: the profile in force for a GL
 * renderer, a core count and a quality level, and the vertical sync count. That state outlives a
 * test, so the fixture resets it before and after, and the table test does so again for each row.
 */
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

TEST_F(Quality, ASoftwareGlDrawsWithoutMultisamplingAndWithFewCoresAtAReducedScale) {
    struct Case {
        const char* renderer;
        int cores;
        int level;
        int explicitSamples;  // 0: the level's own profile
        // Read only when explicitSamples is above 0.
        float explicitScale;
        int samples;
        float scale;
    };
    const char* llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    // On a software renderer samples drop to 1 even if a profile asks for 8. The scale is held to
    // 0.75 with 1, 2 or 4 cores and left alone with 5 or 15. It is an upper limit: an explicit 0.5
    // stays 0.5. The Radeon row has LLVM in its name too, so that word alone must not mark a
    // software renderer.
    const Case cases[] = {
        {llvmpipe, 2, RenderQuality::kHigh, 0, 1.0f, 1, 0.75f},
        {"softpipe", 1, RenderQuality::kHigh, 0, 1.0f, 1, 0.75f},
        {llvmpipe, 4, RenderQuality::kLow, 0, 1.0f, 1, 0.75f},
        {llvmpipe, 2, RenderQuality::kMedium, 8, 1.0f, 1, 0.75f},
        {llvmpipe, 2, RenderQuality::kMedium, 1, 0.5f, 1, 0.5f},
        {llvmpipe, 5, RenderQuality::kMedium, 0, 1.0f, 1, 1.0f},
        {llvmpipe, 15, RenderQuality::kHigh, 0, 1.0f, 1, 1.0f},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 2, RenderQuality::kHigh, 0, 1.0f, 4, 1.0f},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", 2, RenderQuality::kLow, 8, 1.5f, 8, 1.5f},
        {"", 2, RenderQuality::kHigh, 0, 1.0f, 4, 1.0f},
    };
    for (const Case& c : cases) {
        RenderQuality::Reset();
        RenderQuality::SetGlRenderer(c.renderer, c.cores);
        RenderQuality::SetQualityLevel(c.level);
        if (c.explicitSamples > 0) {
            RenderProfile tier;
            tier.name = "Tier";
            tier.msaaSamples = c.explicitSamples;
            tier.renderScale = c.explicitScale;
            RenderQuality::SetRenderProfile(tier);
        }
        const RenderProfile active = RenderQuality::activeProfile();
        EXPECT_EQ(active.msaaSamples, c.samples) << c.renderer << ", " << c.cores << " cores, level " << c.level;
        EXPECT_FLOAT_EQ(active.renderScale, c.scale) << c.renderer << ", " << c.cores << " cores, level " << c.level;
        const RenderProfile& own = RenderQuality::LevelProfile(c.level);
        // An explicit profile brings its own shadow resolution, so only rows that use the level's
        // profile can be compared with it.
        if (c.explicitSamples == 0) {
            EXPECT_EQ(active.shadowResolution, own.shadowResolution) << "only samples and scale are held back";
        }
    }
    // The limits must not be written into the stored profiles, or they would remain after the
    // renderer changes.
    EXPECT_EQ(RenderQuality::LevelProfile(RenderQuality::kHigh).msaaSamples, 4) << "the level's own profile stays";
    EXPECT_FLOAT_EQ(RenderQuality::LevelProfile(RenderQuality::kMedium).renderScale, 1.0f);
    RenderQuality::Reset();
    RenderQuality::SetQualityLevel(RenderQuality::kHigh);
    EXPECT_EQ(RenderQuality::activeProfile().msaaSamples, 4) << "a reset forgets the GL";
}

TEST_F(Quality, VerticalSyncIsOnUnlessTurnedOffAndClampsToOnOrOff) {
    EXPECT_EQ(RenderQuality::vSyncCount(), 1);
    // The order matters: the count is 1 when -3 is asked for, so reading 0 shows a clamp and not a
    // refused value. It also leaves 0 behind, which gives the Reset below something to restore.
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
