#include <gtest/gtest.h>

#include "platform/render/RenderQuality.h"
#include "platform/render/gl/RenderFixture.h"

namespace ic {
namespace {

class SoftwareMultisample : public test::RenderFixture {};

// The renderer tells the quality hub what GL it runs on as it starts.
TEST_F(SoftwareMultisample, TheRendererNamesItsGlToTheQualityHub) {
    ASSERT_TRUE(context_);
    AddCamera({0, 0, -3}, {0, 0, 0});
    RenderQuality::SetQualityLevel(RenderQuality::kHigh);
    Frame();
    const std::string name = context_->rendererName();
    const bool software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
    EXPECT_EQ(RenderQuality::softwareGl(), software) << name;
    EXPECT_EQ(RenderQuality::activeProfile().msaaSamples, software ? 1 : 4) << name;
}

}  // namespace
}  // namespace ic
