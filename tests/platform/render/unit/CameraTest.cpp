/*
 * Checks how a camera is chosen as the main one and how it maps between world and screen. A scene
 * object is given a tag and a camera component, then the camera's state is changed step by step
 * and its answer is asked for again after each change. Perspective and orthographic projection, a
 * partial viewport and a render texture target are worked through with sizes whose pixel results
 * can be done by hand.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

class CameraFixture : public test::EngineFixture {
protected:
    Camera* AddCamera(const char* name, const char* tag) {
        SceneObject* o = SceneObject::Create(name);
        o->SetTag(tag);
        return o->AddComponent<Camera>();
    }
};

TEST_F(CameraFixture, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    AddCamera("Minimap", "Untagged");
    Camera* off = AddCamera("Old", "MainCamera");
    off->SetEnabled(false);
    // The tag alone is not enough: this camera has it but is disabled, and an untagged one is no
    // substitute, so the answer stays null.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* main = AddCamera("Main", "MainCamera");
    EXPECT_EQ(Camera::main(), main);
    // Deactivating the owning object rules the camera out even though the component itself was
    // never disabled.
    main->sceneObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraFixture, ScreenPointsAreBottomLeftPixelsAndRoundTrip) {
    Camera* camera = AddCamera("Eye", "MainCamera");
    camera->SetScreenSize(800, 600);
    camera->transform().SetPosition({0, 2, -10});

    // The camera stands at z -10 at the point's own height, so the point falls in the middle of
    // 800 by 600, and z returns the depth along the view, 0 - (-10) = 10.
    const glm::vec3 centre = camera->WorldToScreenPoint({0, 2, 0});
    EXPECT_NEAR(centre.x, 400.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 300.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    // +X shows on the right, +Y at the top.
    EXPECT_GT(camera->WorldToScreenPoint({1, 2, 0}).x, 400.0f);
    EXPECT_GT(camera->WorldToScreenPoint({0, 3, 0}).y, 300.0f);

    // An off-centre point 35 units deep, so an error in either axis or in the depth would show in
    // the round trip.
    const glm::vec3 world{3, -1, 25};
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const glm::vec3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::length(back - world), 0.0f, 1e-3f);

    const Camera::Ray ray = camera->ScreenPointToRay(screen);
    const glm::vec3 toWorld = glm::normalize(world - ray.origin);
    // A cosine above 0.99999 allows the ray to be about a quarter of a degree off.
    EXPECT_GT(glm::dot(ray.direction, toWorld), 0.99999f);
}

TEST_F(CameraFixture, ARenderTextureSetsThePixelSize) {
    Camera* camera = AddCamera("Minimap", "Untagged");
    camera->targetTexture.Set(Texture::RenderTarget(256, 128));
    EXPECT_EQ(camera->pixelWidth(), 256);
    EXPECT_EQ(camera->pixelHeight(), 128);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // The viewport takes half the target's width, and the pixel width follows it: 256 * 0.5 = 128.
    camera->rect = {0, 0, 0.5f, 1};
    EXPECT_EQ(camera->pixelWidth(), 128);
}

TEST_F(CameraFixture, OrthographicViewsKeepTheirSizeWithDistance) {
    Camera* camera = AddCamera("Map", "Untagged");
    camera->SetScreenSize(100, 100);
    camera->orthographic = true;
    camera->orthographicSize = 10;
    // The size is half the view's height, so 20 units cover 100 pixels at 5 pixels a unit, and x =
    // 5 lands at 50 + 25 = 75 whatever the depth.
    EXPECT_NEAR(camera->WorldToScreenPoint({5, 0, 10}).x, 75.0f, 1e-3f);
    EXPECT_NEAR(camera->WorldToScreenPoint({5, 0, 90}).x, 75.0f, 1e-3f);
}

}  // namespace
}  // namespace ic
