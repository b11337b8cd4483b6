/*
 * Loads the driving scene and looks at it through an extra camera placed by each test, then checks
 * broad colours instead of exact images. The fixture builds a new game for each test, hides the
 * driving screen and adds the camera. Tests find a spot by GPS chain and node index, take a
 * picture from there, and compare the mean colours of boxes in it. Every picture is also saved to
 * the output folder, so a failed colour check can be looked at by eye.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Image.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Average {
    float r = 0, g = 0, b = 0;
};

// The mean colour of a box of the picture, in fractions of its size from the top-left.
Average Region(const Image& image, float x0, float y0, float x1, float y1) {
    Average a;
    int n = 0;
    for (int y = static_cast<int>(y0 * image.Height()); y < static_cast<int>(y1 * image.Height()); ++y) {
        for (int x = static_cast<int>(x0 * image.Width()); x < static_cast<int>(x1 * image.Width()); ++x) {
            const Rgba8 p = image.GetPixel(x, y);
            a.r += p.r / 255.0f;
            a.g += p.g / 255.0f;
            a.b += p.b / 255.0f;
            ++n;
        }
    }
    // The box has to cover at least one pixel: with n at zero the division gives NaN, and every
    // comparison made on the result would be false.
    a.r /= static_cast<float>(n);
    a.g /= static_cast<float>(n);
    a.b /= static_cast<float>(n);
    return a;
}

// Accepts a nearly neutral grey that is neither black nor bright. A mean of (0.30, 0.31, 0.33)
// passes, while a blue such as (0.5, 0.7, 0.9) fails because red and green differ by 0.2.
bool LooksLikeAsphalt(const Average& a) {
    return a.r > 0.08f && a.r < 0.6f && std::abs(a.r - a.g) < 0.08f && std::abs(a.g - a.b) < 0.1f;
}

// The world seen from a camera of our own standing over a GPS node of a road,
// looking along the road; the driving screen is hidden.
class WorldViews : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.LoadScene("Play"));
        game_.Step(3);
        if (SceneObject* screen = game_.Find("DrivingCanvas")) screen->SetActive(false);
        SceneObject* eye = SceneObject::Create("ViewCamera");
        camera_ = eye->AddComponent<Camera>();
        camera_->depth = 100.0f;
        camera_->farClipPlane = 2500.0f;
        std::filesystem::create_directories(IC_WORLD_OUT);
    }

    glm::vec3 Node(const std::string& chain, int index) {
        SceneObject* object = game_.Find("GPS/GPS_" + chain);
        EXPECT_NE(object, nullptr) << chain;
        // EXPECT_NE records the failure but carries on, so the null case still has to leave here
        // before the object is used.
        if (!object) return {};
        const auto& nodes = object->transform().children();
        // An index past the end is held to the last node, so a large number means the end of the
        // chain: index 100 on a chain of 40 nodes gives node 39. The chain needs at least one
        // child, since size() - 1 wraps around for an empty one.
        return nodes[std::min<size_t>(static_cast<size_t>(index), nodes.size() - 1)]->position();
    }

    Image View(const std::string& name, const glm::vec3& from, const glm::vec3& towards) {
        camera_->transform().SetPosition(from);
        camera_->transform().LookAt(towards);
        // The camera has to be moved before these frames run, so that the screenshot shows the new
        // position and not the previous view.
        game_.Step(2);
        Image picture = game_.Screenshot();
        EXPECT_TRUE(picture.SavePng(std::string(IC_WORLD_OUT) + "/" + name + ".png"));
        return picture;
    }

    // Over a road at node `index`, eye height `height`, looking 60 m ahead along it.
    Image RoadView(const std::string& name, const std::string& chain, int index, float height) {
        const glm::vec3 here = Node(chain, index);
        const glm::vec3 ahead = Node(chain, index + 6);
        // Stands back by a quarter of the distance looked ahead: with the node at 0 and the target
        // at 60 along the road, the camera is at -15. The index should leave nodes ahead of it,
        // because at the last node both points coincide and the direction of the road is lost.
        const glm::vec3 back = here + (here - ahead) * 0.25f;
        return View(name, back + glm::vec3(0, height, 0), ahead + glm::vec3(0, 1, 0));
    }

    HeadlessGame game_{{.renderWidth = kWidth, .renderHeight = kHeight}};
    Camera* camera_ = nullptr;
};

TEST_F(WorldViews, TheHighwayRunsBetweenGrassSlopesUnderTheSky) {
    const Image picture = RoadView("highway", "Highway_1", 30, 5.0f);
    EXPECT_TRUE(LooksLikeAsphalt(Region(picture, 0.4f, 0.8f, 0.6f, 0.98f)));
    const Average sky = Region(picture, 0.3f, 0.0f, 0.7f, 0.1f);
    EXPECT_GT(sky.b, sky.r);
    const Average left = Region(picture, 0.0f, 0.75f, 0.12f, 0.95f);
    EXPECT_GT(left.g, left.b) << "grass beside the road";
}

TEST_F(WorldViews, CitiesHaveStreetsLinedWithBuildings) {
    // The first entry spells out std::pair so that the loop can deduce the list's type; the plain
    // braces after it convert to that type.
    for (const auto& [name, chain] : {std::pair{"city_harbourside", "City0_MainSouth"}, {"city_ashby_vale", "City4_MainSouth"},
                                      {"city_northgate", "City7_MainSouth"}}) {
        SCOPED_TRACE(name);
        const Image picture = RoadView(name, chain, 2, 3.0f);
        EXPECT_TRUE(LooksLikeAsphalt(Region(picture, 0.4f, 0.8f, 0.6f, 0.98f)));
        // Facades rise on both sides where the highway view has sky.
        const Average left = Region(picture, 0.0f, 0.2f, 0.15f, 0.5f);
        EXPECT_GT(left.r, left.b) << "a facade, not the sky";
    }
}

TEST_F(WorldViews, TheBridgeCrossesTheRiver) {
    const glm::vec3 start = Node("Bridge_3", 0);
    // Relies on Node holding the index to the chain's last node, which makes the midpoint below
    // the middle of the whole chain.
    const glm::vec3 end = Node("Bridge_3", 100);
    const glm::vec3 middle = (start + end) * 0.5f;
    // Low over the water downstream, looking up the river at the bridge.
    const Image picture = View("bridge", middle + glm::vec3(70, 2, 0), middle + glm::vec3(0, -1, 0));
    const Average water = Region(picture, 0.3f, 0.85f, 0.7f, 1.0f);
    EXPECT_GT(water.b, water.r) << "water under the bridge";
}

TEST_F(WorldViews, AJunctionSeenFromAbove) {
    const glm::vec3 junction = Node("City2_CrossSouthRight", 0);
    const Image picture = View("junction", junction + glm::vec3(-40, 45, -40), junction);
    // The camera looks straight at the junction node, so the node falls in the centre of the
    // picture and a small box there is enough.
    EXPECT_TRUE(LooksLikeAsphalt(Region(picture, 0.45f, 0.45f, 0.55f, 0.55f)));
}

}  // namespace
}  // namespace ic::test
