/*
 * Checks which lights SelectLights picks for an object and in what order. Lamp adds lights to a
 * list kept by the fixture, and Pick runs the selection over that list for a given limit, layer
 * and bounds. Reach, light type and culling mask decide which lights count; strength at the object
 * and then distance to the viewer decide their order.
 */
#include <gtest/gtest.h>

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/LightSelection.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

class LightSelectionFixture : public test::EngineFixture {
protected:
    Light* Lamp(const glm::vec3& at, float intensity = 1, float range = 10, LightType type = LightType::Point) {
        SceneObject* o = SceneObject::Create("Lamp");
        o->transform().SetPosition(at);
        Light* light = o->AddComponent<Light>();
        light->type = type;
        light->intensity = intensity;
        light->range = range;
        lights_.push_back(light);
        return light;
    }

    std::vector<const Light*> Pick(int max, int layer = Layers::Default, const Bounds& object = kObject) {
        std::vector<const Light*> out;
        SelectLights(object, layer, lights_, max, kViewer, out);
        return out;
    }

    // A centre and half-sizes: the box reaches from -1 to 1 on each axis.
    static constexpr Bounds kObject{{0, 0, 0}, {1, 1, 1}};
    static constexpr glm::vec3 kViewer{0, 2, -20};
    std::vector<Light*> lights_;
};

TEST_F(LightSelectionFixture, OnlyLightsThatReachTheObjectCount) {
    // Range 7.5 falls short of the centre, 8 away, but reaches the face at z = 1, so reach is
    // measured to the box.
    Light* reaching = Lamp({0, 0, 8}, 1, 7.5f);  // 7 from the box's face
    Lamp({0, 0, 20}, 1, 10);
    // It stands 9 above the box with range 10, so only its type keeps it out.
    Lamp({0, 10, 0}, 1, 10, LightType::Directional);
    EXPECT_EQ(Pick(4), std::vector<const Light*>{reaching});
}

TEST_F(LightSelectionFixture, StrongestAtTheObjectFirstUpToTheLimit) {
    Light* nearDim = Lamp({0, 0, 3}, 1);
    Light* farBright = Lamp({0, 0, 6}, 40);
    Light* mid = Lamp({3, 0, 0}, 2);
    Light* weakest = Lamp({0, 0, 9}, 1);
    // Intensity 40 outweighs the greater distance of farBright. The lamps mid and nearDim are both
    // 2 from the box, so intensity 2 beats 1.
    EXPECT_EQ(Pick(4), (std::vector<const Light*>{farBright, mid, nearDim, weakest}));
    EXPECT_EQ(Pick(2), (std::vector<const Light*>{farBright, mid}));
    EXPECT_TRUE(Pick(0).empty());
}

TEST_F(LightSelectionFixture, OnALongRoadTheLampsByTheViewerWinTheTies) {
    // The road's box contains all four lamps, so distance to the object can't separate them. Of
    // the three with equal intensity, the one nearest the viewer at z = -20 comes first: z = -18,
    // then 40, then 150.
    constexpr Bounds kRoad{{0, 0, 0}, {4, 1, 200}};
    Light* far = Lamp({2, 0, 150});
    Light* near = Lamp({2, 0, -18});
    Light* middle = Lamp({-2, 0, 40});
    Light* brightFar = Lamp({2, 0, 190}, 3);
    EXPECT_EQ(Pick(4, Layers::Default, kRoad), (std::vector<const Light*>{brightFar, near, middle, far}));
    EXPECT_EQ(Pick(2, Layers::Default, kRoad), (std::vector<const Light*>{brightFar, near}));
}

TEST_F(LightSelectionFixture, ALightsCullingMaskLeavesOtherLayersDark) {
    Light* roadOnly = Lamp({0, 0, 3});
    roadOnly->cullingMask = static_cast<int>(LayerMask::Of(Layers::Road).value);
    // The object is on the default layer, which the lamp's mask leaves out.
    EXPECT_TRUE(Pick(4).empty());
    EXPECT_EQ(Pick(4, Layers::Road).size(), 1u);
}

}  // namespace
}  // namespace ic
