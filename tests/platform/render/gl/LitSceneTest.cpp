/*
 * Draws the demo scene by day, by night and with its UI, keeps the first two pictures, and leaves
 * the judging to the scene's own checks.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderSystem.h"
#include "platform/render/demo/DemoScene.h"
#include "platform/render/demo/Pictures.h"
#include "platform/render/gl/RenderFixture.h"

namespace ic::test {
namespace {

class LitScene : public RenderFixture {
protected:
    LitScene() {
        // The renderer gets a pointer to scene_'s own list, so scene_ must live through each frame
        // that uses it.
        render_->SetUiSource([this](std::vector<const UiDrawList*>& lists) { lists.push_back(&scene_.ui()); });
    }
    DemoScene scene_;
};

TEST_F(LitScene, ByDayTheSunLightsOneFaceAndFogHidesTheFarWall) {
    const Image picture = Frame();
    KeepPicture(picture, "lit_scene_day");
    scene_.ExpectDay(picture);
}

TEST_F(LitScene, AtNightEmissionStaysBrightAndThePoolLightsTheGround) {
    scene_.MakeNight();
    const Image picture = Frame();
    KeepPicture(picture, "lit_scene_night");
    scene_.ExpectNight(picture);
}

TEST_F(LitScene, TheUiPanelIsDrawnOverTheScene) {
    scene_.ExpectUi(Frame());
    EXPECT_EQ(render_->stats().uiDrawCalls, 4);
}

}  // namespace
}  // namespace ic::test
