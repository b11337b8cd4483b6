/*
 * Builds one fixed scene for render tests and checks pictures of it by sampling a few known spots.
 * The constructor places camera, sun, cube, glowing box, far wall, lamp and light pool, sets the
 * fog and ambient light, and lets BuildUi fill the draw list. ExpectDay fits the scene as built,
 * ExpectNight the scene after MakeNight, and ExpectUi the overlay. Placement and checks share the
 * constants below, so moving an object also moves the spot that is sampled.
 */
#include "platform/render/demo/DemoScene.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/FakeLightHub.h"
#include "platform/render/Light.h"
#include "platform/render/LightPool.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/render/demo/Pictures.h"

namespace ic::test {
namespace {

// Doubles as the colour expected of the far wall, which the fog hides completely.
constexpr Color kFog{0.6f, 0.65f, 0.7f, 1};
constexpr Color kPanel{0.1f, 0.8f, 0.2f, 1};
// Points from the scene to the sun; the light itself shines along the negative of it.
const glm::vec3 kToSun = glm::normalize(glm::vec3(1.0f, 1.2f, -0.6f));
constexpr glm::vec3 kCube{0, 1, 2};
constexpr glm::vec3 kGlow{3.5f, 0.5f, 0};
constexpr glm::vec3 kLamp{-3.5f, 0, -1};
constexpr glm::vec3 kPool{3, 0, -4};
// Ground with no object on it, the reference for the lamp and the pool.
constexpr glm::vec3 kOpenGround{-1, 0, -3};
// Face centres of the turned cube: one towards the sun, one away from it.
const glm::vec3 kSunFace = kCube + glm::vec3(0.7f, 0, -0.7f) * 0.9f;
// The offset is about 0.89 long, so both points lie just inside the faces, which are 1 from the
// centre. This face looks away from the sun, as -0.7 * 1 + 0.7 * 0.6 is negative, yet still
// towards the camera.
const glm::vec3 kShadedFace = kCube + glm::vec3(-0.7f, 0, -0.7f) * 0.9f;

uint32_t Pack(const Color& c) {
    auto byte = [](float v) { return static_cast<uint32_t>(v * 255.0f + 0.5f); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// Appends one rectangle as four vertices, six indices and a command of its own. The clip is x, y,
// width and height; its all-zero default is used for quads that are not clipped.
void AddQuad(UiDrawList& list, glm::vec2 lo, glm::vec2 hi, uint32_t colour, std::shared_ptr<Texture> texture,
             bool alphaOnly, glm::ivec4 clip = {0, 0, 0, 0}) {
    const auto base = static_cast<uint32_t>(list.vertices.size());
    list.vertices.push_back({{lo.x, lo.y}, {0, 0}, colour});
    list.vertices.push_back({{lo.x, hi.y}, {0, 1}, colour});
    list.vertices.push_back({{hi.x, hi.y}, {1, 1}, colour});
    list.vertices.push_back({{hi.x, lo.y}, {1, 0}, colour});
    const auto first = static_cast<uint32_t>(list.indices.size());
    // Indices count from the start of the shared vertex list, hence the base: the second quad gets
    // 4, 5, 6, 4, 6, 7.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + i);
    list.commands.push_back({std::move(texture), alphaOnly, clip, first, 6});
}

// Makes a new material on each call, so the emission set on the glowing box does not show on other
// objects.
std::shared_ptr<Material> Lit(const Color& color) {
    std::shared_ptr<Material> material = Material::Create("Lit");
    material->SetColor("_BaseColor", color);
    material->SetFloat("_Smoothness", 0.1f);
    return material;
}

SceneObject* AddMesh(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                     const glm::vec3& position) {
    SceneObject* object = SceneObject::Create(name);
    object->transform().SetPosition(position);
    object->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

}  // namespace

DemoScene::DemoScene() {
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 4, -10});
    eye->transform().LookAt({0, 0.5f, 2});
    camera_ = eye->AddComponent<Camera>();

    SceneObject* sun = SceneObject::Create("Sun");
    sun->transform().SetForward(-kToSun);
    sun_ = sun->AddComponent<Light>();
    sun_->type = LightType::Directional;
    sun_->shadows = LightShadows::Soft;

    AddMesh("Ground", Primitives::Plane(60, 60, 6), Lit({0.5f, 0.5f, 0.5f, 1}), {0, 0, 0});
    // The turn by 45 degrees shows the camera two side faces, one lit by the sun and one not.
    AddMesh("Cube", Primitives::Box({2, 2, 2}), Lit({0.8f, 0.8f, 0.8f, 1}), kCube)->transform().SetEulerAngles({0, 45, 0});
    std::shared_ptr<Material> glow = Lit({0.1f, 0.1f, 0.1f, 1});
    glow->EnableKeyword("_EMISSION");
    // Red above 1 on a dark base keeps the box bright without any light on it, which ExpectNight
    // relies on.
    glow->SetColor("_EmissionColor", {1.5f, 0.3f, 0.15f, 1});
    AddMesh("Glow", Primitives::Box({1, 1, 1}), glow, kGlow);
    // The front face is at z = 145, some 155 m from the camera and past the fog's end at 120, so
    // only fog colour should be left of the red.
    AddMesh("Wall", Primitives::Box({200, 60, 10}), Lit({0.9f, 0.2f, 0.2f, 1}), {0, 30, 150});

    SceneObject* lamp = SceneObject::Create("Blue lamp");
    lamp->transform().SetPosition(kLamp + glm::vec3(0, 0.5f, 0));
    Light* blue = lamp->AddComponent<Light>();
    blue->type = LightType::Point;
    blue->color = {0.2f, 0.4f, 1.0f, 1};
    blue->range = 4.0f;

    SceneObject* poolObject = SceneObject::Create("Pool");
    poolObject->transform().SetPosition(kPool);
    LightPool* pool = poolObject->AddComponent<LightPool>();
    pool->radius = 1.5f;
    pool->color = {1.0f, 0.8f, 0.5f, 1};

    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = kFog;
    // The cube is about 12 m from the camera, so the fog starts behind it and does not touch its
    // brightness.
    RenderSettings::fogStartDistance = 15;
    RenderSettings::fogEndDistance = 120;
    RenderSettings::ambientLight = {0.25f, 0.25f, 0.28f, 1};
    BuildUi();
}

void DemoScene::BuildUi() {
    AddQuad(ui_, {10, 10}, {70, 40}, Pack(kPanel), nullptr, false);
    Image stripes = Image::Filled(2, 1, {255, 0, 0, 255});
    stripes.SetPixel(1, 0, {0, 0, 255, 255});
    std::shared_ptr<Texture> texture = Texture::FromImage(stripes, false, "stripes");
    // Point filtering keeps red and blue pure right up to the edge between them at x = 110.
    texture->SetFilter(FilterMode::Point);
    AddQuad(ui_, {80, 10}, {140, 40}, 0xFFFFFFFFu, texture, false);
    std::shared_ptr<Texture> coverage = Texture::FromImage(Image::Filled(1, 1, {128, 0, 0, 255}), false, "half");
    AddQuad(ui_, {150, 10}, {210, 40}, 0xFFFFFFFFu, coverage, true);
    // The clip is 50 pixels wide, so only x from 220 to 270 of this 100 pixel quad may show.
    AddQuad(ui_, {220, 10}, {320, 40}, Pack({1, 1, 0, 1}), nullptr, false, {220, 10, 50, 30});
}

// Turns the sun down, dims ambient light and sky, and reports night, after which the pool is
// expected to shine. No method here brings the day back, so day pictures have to be taken first.
void DemoScene::MakeNight() {
    sun_->intensity = 0.0f;
    RenderSettings::ambientLight = {0.02f, 0.02f, 0.03f, 1};
    RenderSettings::skybox = Material::Create("Sky");
    RenderSettings::skybox->SetFloat("_Exposure", 0.15f);
    FakeLightHub::isNight = true;
}

// UI positions count y from the top and picture rows from the bottom, so y is flipped: 0 becomes
// kHeight - 1.
Color DemoScene::UiPixel(const Image& image, int x, int y) { return MeanAround(image, x, kHeight - 1 - y, 1); }

void DemoScene::ExpectDay(const Image& picture) const {
    // A picture of the wrong size would put the samples in the wrong place, so the assert leaves
    // this function at once.
    ASSERT_EQ(picture.Width(), kWidth);
    EXPECT_GT(Brightness(MeanAt(picture, *camera_, kSunFace)), Brightness(MeanAt(picture, *camera_, kShadedFace)) + 0.25f);

    const Color wall = MeanAt(picture, *camera_, {0, 5, 145});
    EXPECT_NEAR(wall.r, kFog.r, 0.02f);
    EXPECT_NEAR(wall.g, kFog.g, 0.02f);
    EXPECT_NEAR(wall.b, kFog.b, 0.02f);

    const Color nearLamp = MeanAt(picture, *camera_, kLamp);
    const Color open = MeanAt(picture, *camera_, kOpenGround);
    // Sunlight brightens all channels, so the lamp is judged by how far blue exceeds red, compared
    // with the same difference on open ground.
    EXPECT_GT(nearLamp.b - nearLamp.r, open.b - open.r + 0.1f);
    // The pool waits for the night.
    EXPECT_NEAR(Brightness(MeanAt(picture, *camera_, kPool)), Brightness(open), 0.05f);
}

void DemoScene::ExpectNight(const Image& picture) const {
    // Half a metre towards the camera is the front face of the 1 m box.
    EXPECT_GT(MeanAt(picture, *camera_, kGlow + glm::vec3(0, 0, -0.5f)).r, 0.9f);
    EXPECT_LT(Brightness(MeanAt(picture, *camera_, kSunFace)), 0.1f);
    EXPECT_GT(Brightness(MeanAt(picture, *camera_, kPool)), Brightness(MeanAt(picture, *camera_, kOpenGround)) + 0.3f);
}

// The sample points lie well inside the quads of BuildUi and have to follow when those move.
void DemoScene::ExpectUi(const Image& picture) const {
    const Color panel = UiPixel(picture, 40, 25);
    EXPECT_NEAR(panel.r, kPanel.r, 0.01f);
    EXPECT_NEAR(panel.g, kPanel.g, 0.01f);
    EXPECT_NEAR(panel.b, kPanel.b, 0.01f);

    // The texture's left texel is red, its right one blue.
    const Color left = UiPixel(picture, 95, 25);
    const Color right = UiPixel(picture, 125, 25);
    EXPECT_GT(left.r, 0.95f);
    EXPECT_LT(left.b, 0.05f);
    EXPECT_GT(right.b, 0.95f);
    EXPECT_LT(right.r, 0.05f);

    // Coverage 128/255 in the red channel: white at half strength over the scene.
    const Color under = UiPixel(picture, 180, 60);
    const Color covered = UiPixel(picture, 180, 25);
    EXPECT_NEAR(covered.g, 0.5f + 0.5f * under.g, 0.06f);

    // Clipped to its first 50 pixels.
    const auto yellow = [](const Color& c) { return c.r > 0.95f && c.g > 0.95f && c.b < 0.05f; };
    EXPECT_TRUE(yellow(UiPixel(picture, 240, 25)));
    EXPECT_FALSE(yellow(UiPixel(picture, 300, 25)));
}

}  // namespace ic::test
