/*
 * Renders the same street at three hours of the day and judges each picture by average colours
 * instead of comparing it with a stored image. StreetAt starts a fresh game at the given hour,
 * places a camera, saves the screenshot and returns it with the shadow draw count; Measure then
 * sums up one region of it. The tests compare channels and brightness against loose limits, so
 * small changes in the scene do not break them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/core/Image.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderSystem.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Region {
    float x0, y0, x1, y1;  // fractions of the picture from the top-left
};

// After Measure the three channels are means from 0 to 1, but warm stays a plain pixel count and
// so grows with the picture and the region.
struct Tally {
    float r = 0, g = 0, b = 0;
    // Pixels lit warm and bright: a glowing window, a lamp's pool.
    int warm = 0;
    float brightness() const { return (r + g + b) / 3.0f; }
};

// The far edges are exclusive and fractions are cut down to whole pixels. For kSky on a 640 by 360
// picture this covers columns 192 to 447 and rows 0 to 27. A box must cover at least one pixel,
// since the sums are divided by the count.
Tally Measure(const Image& image, const Region& box) {
    Tally t;
    int n = 0;
    for (int y = static_cast<int>(box.y0 * image.Height()); y < static_cast<int>(box.y1 * image.Height()); ++y) {
        for (int x = static_cast<int>(box.x0 * image.Width()); x < static_cast<int>(box.x1 * image.Width()); ++x) {
            const Rgba8 p = image.GetPixel(x, y);
            t.r += p.r / 255.0f;
            t.g += p.g / 255.0f;
            t.b += p.b / 255.0f;
            // Red must be strong and well ahead of blue: 200, 150, 90 counts, while pure white
            // does not, because 255 is not above 255 + 50.
            if (p.r > 110 && p.r > p.b + 50) ++t.warm;
            ++n;
        }
    }
    t.r /= static_cast<float>(n);
    t.g /= static_cast<float>(n);
    t.b /= static_cast<float>(n);
    return t;
}

constexpr Region kSky{0.3f, 0.0f, 0.7f, 0.08f};
constexpr Region kRoad{0.35f, 0.8f, 0.65f, 1.0f};
constexpr Region kFacades{0.0f, 0.05f, 1.0f, 0.45f};

struct StreetView {
    Image picture;
    // What the sun's shadow map drew for the last frame.
    int shadowDraws = 0;
};

// A fixed hour of the first city's main street, seen from our own camera
// standing over the street, the driving screen hidden.
StreetView StreetAt(float hour, const std::string& name) {
    HeadlessGameOptions options{.prefs = FirstLegRoute(), .renderWidth = kWidth, .renderHeight = kHeight};
    options.prefs.emplace_back("StartTimeSetting", hour);
    options.prefs.emplace_back("TimeCycleSetting", 1);
    HeadlessGame game(std::move(options));
    EXPECT_TRUE(game.LoadScene("Play"));
    game.Step(3);
    if (SceneObject* screen = game.Find("DrivingCanvas")) screen->SetActive(false);
    SceneObject* street = game.Find("GPS/GPS_City0_MainSouth");
    EXPECT_NE(street, nullptr);
    // Fatal gtest assertions cannot be used in a function that returns a value, so a missing
    // street is reported above and an empty view goes back. Callers check the picture's width
    // before measuring it.
    if (!street) return {};
    const auto& nodes = street->transform().children();
    // The clamps let a short street work too: with five nodes, index 8 becomes 4.
    const glm::vec3 here = nodes[std::min<size_t>(2, nodes.size() - 1)]->position();
    const glm::vec3 ahead = nodes[std::min<size_t>(8, nodes.size() - 1)]->position();
    auto* camera = SceneObject::Create("ViewCamera")->AddComponent<Camera>();
    camera->depth = 100.0f;
    camera->farClipPlane = 2500.0f;
    // Steps back from the street node by a quarter of the distance to the point ahead, and up by
    // 3. With here at the origin and ahead at (0, 0, 40), the camera stands at (0, 3, -10).
    camera->transform().SetPosition(here + (here - ahead) * 0.25f + glm::vec3(0, 3, 0));
    camera->transform().LookAt(ahead + glm::vec3(0, 1, 0));
    // Past a lamp pass, so the lamps near the car have chosen.
    game.Step(20);
    StreetView view{game.Screenshot()};
    std::filesystem::create_directories(IC_WORLD_OUT);
    EXPECT_TRUE(view.picture.SavePng(std::string(IC_WORLD_OUT) + "/street_" + name + ".png"));
    const auto* render = game.engine().GetSystem<RenderSystem>();
    EXPECT_NE(render, nullptr);
    if (render) view.shadowDraws = render->stats().shadowCasterDraws;
    return view;
}

TEST(DayNightViews, NoonHasABlueSkyOverSunlitFacades) {
    const auto [picture, shadowDraws] = StreetAt(12.0f, "noon");
    ASSERT_GT(picture.Width(), 0);
    EXPECT_GT(shadowDraws, 0);
    const Tally sky = Measure(picture, kSky);
    // Only the order of the channels is tested: blue leads at noon, and the dusk test expects red
    // to lead in the same region.
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sky.brightness(), 0.45f);
    EXPECT_GT(Measure(picture, kRoad).brightness(), 0.12f);
}

TEST(DayNightViews, DuskTurnsTheSkyOrange) {
    const Image picture = StreetAt(17.5f, "dusk").picture;
    ASSERT_GT(picture.Width(), 0);
    const Tally sky = Measure(picture, kSky);
    EXPECT_GT(sky.r, sky.b);
}

TEST(DayNightViews, MidnightIsDarkWithLitWindowsAndLampsOnTheRoad) {
    const auto [picture, shadowDraws] = StreetAt(0.0f, "midnight");
    ASSERT_GT(picture.Width(), 0);
    EXPECT_EQ(shadowDraws, 0) << "a sun without light draws no shadow map";
    const Tally sky = Measure(picture, kSky);
    EXPECT_LT(sky.brightness(), 0.2f);
    EXPECT_GT(sky.b, sky.r) << "a night blue, not the dusk";
    const Tally facades = Measure(picture, kFacades);
    EXPECT_LT(facades.brightness(), 0.3f);
    // The region holds 640 by 144 pixels, so 200 is about one in 460. Together with the brightness
    // limit above, this asks for small bright spots on dark walls, not a picture that is bright
    // all over.
    EXPECT_GT(facades.warm, 200) << "glowing windows";
    EXPECT_GT(Measure(picture, kRoad).brightness(), 0.05f) << "street lamps light the road";
}

}  // namespace
}  // namespace ic::test
