/*
 * Works the Showcase scene's three controls with simulated clicks and checks each one twice: by
 * the value it changes in the scene and by the label that reports it. The controls are tried in
 * turn in one running game, and the log must hold no warnings or errors at the end.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// The object and its Text must both exist; nothing here guards against null.
std::string TextOf(HeadlessGame& game, const std::string& path) { return game.Find(path)->GetComponent<Text>()->text; }

TEST(Showcase, TheButtonSliderAndToggleWorkWithTheMouse) {
    HeadlessGame game;
    ASSERT_TRUE(game.LoadScene("Showcase"));
    const std::string panel = "ShowcaseCanvas/Panel/";
    ASSERT_TRUE(game.Click(panel + "ClickButton"));
    // Two clicks tell a running count from a label that is set just once.
    ASSERT_TRUE(game.Click(panel + "ClickButton"));
    EXPECT_EQ(TextOf(game, panel + "Clicks"), "Clicks: 2");

    // A click on the slider's track jumps the value there: the middle is 1.0 of 0..2.
    ASSERT_TRUE(game.Click(panel + "SunSlider"));
    auto* sun = game.Find("Directional Light")->GetComponent<Light>();
    EXPECT_NEAR(sun->intensity, 1.0f, 0.05f);
    EXPECT_EQ(TextOf(game, panel + "SunValue"), "Sun: 1.0");

    // Fog has to start on, or the click below would prove nothing.
    EXPECT_TRUE(RenderSettings::fog);
    ASSERT_TRUE(game.Click(panel + "FogToggle/Background"));
    EXPECT_FALSE(RenderSettings::fog);
    EXPECT_EQ(TextOf(game, panel + "FogValue"), "Fog: off");
    EXPECT_EQ(game.Log().Count(LogLevel::Warning) + game.Log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace ic::test
