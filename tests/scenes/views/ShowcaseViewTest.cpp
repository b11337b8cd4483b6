/*
 * Loads the Showcase scene, photographs the fog toggle before and after a click, and judges the
 * pixel in the middle of its box by colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/core/Image.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

constexpr const char* kToggle = "ShowcaseCanvas/Panel/FogToggle";

// The box's middle, where the check mark sits, as drawn (top row first).
Rgba8 BoxMiddle(HeadlessGame& game, const Image& picture) {
    const UiRect box = game.Find(std::string(kToggle) + "/Background")->GetComponent<RectTransform>()->ScreenRect();
    const glm::vec2 middle = box.center();
    // ScreenRect counts y from the bottom while GetPixel counts rows from the top: in a picture
    // 720 high, y 100 reads row 619.
    return picture.GetPixel(static_cast<int>(middle.x), picture.Height() - 1 - static_cast<int>(middle.y));
}

TEST(ShowcaseView, TheFogToggleShowsItsCheckOnlyWhileOn) {
    HeadlessGame game({.renderWidth = 1280, .renderHeight = 720});
    ASSERT_TRUE(game.LoadScene("Showcase"));
    game.Step(2);
    const Rgba8 on = BoxMiddle(game, game.Screenshot());
    ASSERT_TRUE(game.Click(std::string(kToggle) + "/Background"));
    game.StepSeconds(0.5);
    const Image picture = game.Screenshot();
    std::filesystem::create_directories(IC_WORLD_OUT);
    EXPECT_TRUE(picture.SavePng(std::string(IC_WORLD_OUT) + "/showcase_fog_off.png"));
    const Rgba8 off = BoxMiddle(game, picture);
    EXPECT_GT(on.b, on.r + 80) << "on: the blue check";
    // The smallest channel has to pass 200, so a yellow box fails on its low blue even with red
    // and green at full.
    EXPECT_GT(std::min({off.r, off.g, off.b}), 200) << "off: an empty white box, not a solid yellow square";
}

}  // namespace
}  // namespace ic::test
