/*
 * Draws small scenes through the real renderer and judges the pictures by the colour around chosen
 * points. A test builds cameras, lights and meshes with the fixture's helpers, calls Frame for an
 * image, then reads it with MeanAt, which takes a world point, or MeanAround, which takes pixels.
 * Many tests draw again after changing one setting and compare the two results. RenderSettings and
 * RenderQuality are global, so tests set what they depend on before they draw. Some also read the
 * renderer's statistics or its log.
 */
#include <functional>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"
#include "platform/render/gl/RenderFixture.h"

namespace ic::test {
namespace {

// Adds a sun and a colour comparison to the common render fixture. AddSun takes the direction
// towards the sun, of any length, and turns the light to face the opposite way, since light
// travels from the sun to the scene. Near compares red, green and blue one by one and leaves alpha
// out.
class RenderFeatures : public RenderFixture {
protected:
    Light* AddSun(const glm::vec3& toSun, LightShadows shadows) {
        SceneObject* sun = SceneObject::Create("Sun");
        sun->transform().SetForward(-glm::normalize(toSun));
        Light* light = sun->AddComponent<Light>();
        light->type = LightType::Directional;
        light->shadows = shadows;
        return light;
    }

    static bool Near(const Color& a, const Color& b, float tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
};

TEST_F(RenderFeatures, TheSunCastsShadowsOnlyWhereEverythingAllowsThem) {
    struct Case {
        const char* what;
        // Applied to the freshly reset scene, so each case changes just the one thing that it
        // names.
        std::function<void(Light&, MeshRenderer& ground, MeshRenderer& slab)> setUp;
        bool shadowed;
    };
    const Case cases[] = {
        {"soft shadows", [](Light&, MeshRenderer&, MeshRenderer&) {}, true},
        {"hard shadows", [](Light& sun, MeshRenderer&, MeshRenderer&) { sun.shadows = LightShadows::Hard; }, true},
        {"no shadows on the light", [](Light& sun, MeshRenderer&, MeshRenderer&) { sun.shadows = LightShadows::None; },
         false},
        {"ground does not receive", [](Light&, MeshRenderer& ground, MeshRenderer&) { ground.receiveShadows = false; },
         false},
        {"slab does not cast",
         [](Light&, MeshRenderer&, MeshRenderer& slab) { slab.shadowCastingMode = ShadowCastingMode::Off; }, false},
        {"low quality", [](Light&, MeshRenderer&, MeshRenderer&) { RenderQuality::SetQualityLevel(RenderQuality::kLow); },
         false},
    };
    const glm::vec3 toSun(0.3f, 1.0f, 0.2f);
    Camera* camera = AddCamera({0, 10, -6}, {0, 0, 0})->GetComponent<Camera>();
    Light* sun = AddSun(toSun, LightShadows::Soft);
    auto* ground = AddMesh("Ground", Primitives::Plane(40, 40), LitMaterial({0.6f, 0.6f, 0.6f, 1}), {0, 0, 0})
                       ->GetComponent<MeshRenderer>();
    auto* slab = AddMesh("Slab", Primitives::Box({2, 0.2f, 2}), LitMaterial({0.6f, 0.6f, 0.6f, 1}), {0, 2, 0})
                     ->GetComponent<MeshRenderer>();
    // Going from the slab's centre at y = 2 against the sun direction, whose y is 1, reaches the
    // ground after a factor of 2, at (-0.6, 0, -0.4). That is the middle of the shadow, and the
    // camera sees it past the slab's edge.
    const glm::vec3 inShadow = glm::vec3(0, 2, 0) - toSun * 2.0f;
    // Well outside the shadow, which ends near x = 0.4.
    const glm::vec3 open(3, 0, -2);

    for (const Case& c : cases) {
        // Puts back everything a case may have changed; without this, the first case that turns
        // shadows off would decide all that follow.
        sun->shadows = LightShadows::Soft;
        ground->receiveShadows = true;
        slab->shadowCastingMode = ShadowCastingMode::On;
        RenderQuality::SetQualityLevel(RenderQuality::kMedium);
        c.setUp(*sun, *ground, *slab);
        const Image picture = Frame();
        // Only the two shadowed cases are kept, and the light's mode gives each its own name.
        if (c.shadowed) Keep(picture, std::string("shadow_") + (sun->shadows == LightShadows::Soft ? "soft" : "hard"));
        const float dark = Brightness(MeanAt(picture, *camera, inShadow));
        const float lit = Brightness(MeanAt(picture, *camera, open));
        if (c.shadowed) {
            // The shadow must be clearly darker, while an unshadowed case allows only the small
            // difference in shading between the two points.
            EXPECT_LT(dark, lit - 0.3f) << c.what;
        } else {
            EXPECT_NEAR(dark, lit, 0.03f) << c.what;
        }
    }
}

TEST_F(RenderFeatures, EachPixelLightTheQualityAllowsAddsItsShareAndOneOutOfReachNothing) {
    // Ambient light and background are black, so what a channel shows at the middle comes from the
    // lamps.
    RenderSettings::ambientMode = AmbientMode::Flat;
    RenderSettings::ambientLight = Color::Black();
    Camera* camera = AddCamera({0, 6, -4}, {0, 0, 0})->GetComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    AddMesh("Ground", Primitives::Plane(20, 20), LitMaterial(Color::White()), {0, 0, 0});
    auto addLamp = [](const char* name, const glm::vec3& at, const Color& colour, float intensity, float range) {
        SceneObject* lamp = SceneObject::Create(name);
        lamp->transform().SetPosition(at);
        Light* light = lamp->AddComponent<Light>();
        light->type = LightType::Point;
        light->color = colour;
        light->intensity = intensity;
        light->range = range;
        return lamp;
    };
    // Ranked by strength at the ground: red, green, blue; over the middle, where the picture is read.
    addLamp("Red", {0, 1, 0}, Color::Red(), 1.0f, 10.0f);
    addLamp("Green", {0, 2, 0}, Color::Green(), 2.0f, 10.0f);
    addLamp("Blue", {0, 3, 0}, Color::Blue(), 3.0f, 10.0f);
    // The strongest for the ground as a whole, but its range ends far short of the middle.
    SceneObject* corner = addLamp("Corner", {8, 0.5f, 8}, Color::White(), 5.0f, 3.0f);

    struct Case {
        const char* what;
        int quality;
        bool corner;
        bool green, blue;
    };
    // Medium draws two lights: red and green, or the corner and red once the corner is on, which
    // pushes green out. High has room for all four. The high case without the corner must stay
    // ahead of the one with it, because it supplies the colour the other is compared with.
    const Case cases[] = {
        {"high: the third light adds", RenderQuality::kHigh, false, true, true},
        {"medium: the two nearest only", RenderQuality::kMedium, false, true, false},
        {"high: four lights, the corner's adding nothing", RenderQuality::kHigh, true, true, true},
        {"medium: the corner takes a place and adds nothing", RenderQuality::kMedium, true, false, false},
    };
    Color highAlone;
    for (const Case& c : cases) {
        RenderQuality::SetQualityLevel(c.quality);
        corner->SetActive(c.corner);
        const Color middle = MeanAt(Frame(), *camera, {0, 0, 0});
        EXPECT_GT(middle.r, 0.8f) << c.what;
        EXPECT_EQ(middle.g > 0.2f, c.green) << c.what << ": green " << middle.g;
        EXPECT_EQ(middle.b > 0.1f, c.blue) << c.what << ": blue " << middle.b;
        // The checks above would let a missing light through at up to 0.2 or 0.1; here its channel
        // has to be practically black.
        EXPECT_TRUE(c.green || middle.g < 0.02f) << c.what << ": green " << middle.g;
        EXPECT_TRUE(c.blue || middle.b < 0.02f) << c.what << ": blue " << middle.b;
        // Only the high quality cases show the same three lamps, so only they can be compared with
        // each other.
        if (c.quality != RenderQuality::kHigh) continue;
        if (c.corner) {
            // A fourth light whose range ends short of the middle must leave the colour there
            // unchanged.
            EXPECT_TRUE(Near(middle, highAlone, 0.01f)) << c.what;
        } else {
            highAlone = middle;
        }
    }
}

// Under a lamp alone (no sun, a black sky): a smooth floor keeps the lamp's
// highlight, and a rough one looks the same with or without highlights.
TEST_F(RenderFeatures, ALampsHighlightShowsOnASmoothFloorAndARoughOneLosesNothingWithout) {
    RenderSettings::ambientMode = AmbientMode::Flat;
    RenderSettings::ambientLight = Color::Black();
    // The camera clears to a plain colour and doesn't show this sky; it is darkened so that the
    // lamp stays the only source of light.
    RenderSettings::skybox = Material::Create("Sky", "Black");
    RenderSettings::skybox->SetFloat("_Exposure", 0.0f);
    Camera* camera = AddCamera({0, 2, -4}, {0, 0, -2})->GetComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    std::shared_ptr<Material> floor = LitMaterial({0.5f, 0.5f, 0.5f, 1});
    AddMesh("Floor", Primitives::Plane(20, 20), floor, {0, 0, 0});
    SceneObject* lamp = SceneObject::Create("Lamp");
    lamp->transform().SetPosition({0, 2, 0});
    Light* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->intensity = 4.0f;
    light->range = 10.0f;
    // Where the floor mirrors the lamp into the camera.
    const glm::vec3 mirror(0, 0, -2);

    struct Case {
        float smoothness;
        bool highlight;
    };
    for (const Case& c : {Case{0.8f, true}, Case{0.0f, false}}) {
        // The floor's renderer shares this material, so the change shows in the next frame without
        // rebuilding the scene.
        floor->SetFloat("_Smoothness", c.smoothness);
        // Low quality draws the lamp without its highlight and serves as the baseline; the medium
        // frame that follows differs only in the quality level.
        RenderQuality::SetQualityLevel(RenderQuality::kLow);
        const float diffuseOnly = Brightness(MeanAt(Frame(), *camera, mirror));
        RenderQuality::SetQualityLevel(RenderQuality::kMedium);
        const float shaded = Brightness(MeanAt(Frame(), *camera, mirror));
        if (c.highlight) {
            EXPECT_GT(shaded, diffuseOnly + 0.03f) << "smoothness " << c.smoothness;
        } else {
            // One and a half steps of an 8-bit channel: rounding may differ, but a rough floor may
            // not visibly change with the quality level.
            EXPECT_NEAR(shaded, diffuseOnly, 1.5f / 255.0f) << "smoothness " << c.smoothness;
        }
    }
}

TEST_F(RenderFeatures, ACameraDrawsIntoItsRenderTextureWhichAMaterialShows) {
    Camera* main = AddCamera({0, 0, -3}, {0, 0, 0})->GetComponent<Camera>();
    main->clearFlags = CameraClearFlags::SolidColor;
    main->backgroundColor = Color::Black();

    SceneObject* minimapObject = SceneObject::Create("Minimap camera");
    Camera* minimap = minimapObject->AddComponent<Camera>();
    // Draws ahead of the main camera, so the texture is filled before the screen that shows it is
    // drawn in the same frame.
    minimap->depth = -1;
    minimap->clearFlags = CameraClearFlags::SolidColor;
    minimap->backgroundColor = {1, 0, 1, 1};
    // Nothing is drawn but the clear colour, so the whole texture is magenta, and the screen
    // object can't appear in the picture that it displays.
    minimap->cullingMask = 0;
    std::shared_ptr<Texture> target = Texture::RenderTarget(64, 64, true, "minimap");
    minimap->targetTexture.Set(target);

    std::shared_ptr<Material> screen = Material::Create("Unlit", "Screen");
    screen->SetTexture("_BaseMap", target);
    AddMesh("Screen", Primitives::Box({2, 2, 0.1f}), screen, {0, 0, 0});

    Image picture = Frame();
    Keep(picture, "render_texture");
    // The point lies on the box's near face: half of its 0.1 thickness towards the camera.
    EXPECT_TRUE(Near(MeanAt(picture, *main, {0, 0, -0.05f}), {1, 0, 1, 1}, 0.01f));
    EXPECT_EQ(render_->stats().cameras, 2);

    // A disabled camera draws only when asked, as a mirror does.
    minimap->SetEnabled(false);
    minimap->backgroundColor = {0, 1, 0, 1};
    // The disabled camera takes no part in this frame, so its new colour reaches the texture only
    // through the Render call below. The frame after that shows green and counts a single camera.
    Frame();
    minimap->Render();
    picture = Frame();
    EXPECT_TRUE(Near(MeanAt(picture, *main, {0, 0, -0.05f}), {0, 1, 0, 1}, 0.01f));
    EXPECT_EQ(render_->stats().cameras, 1);
}

TEST_F(RenderFeatures, CamerasDrawInDepthOrderWithinTheirViewportRectangles) {
    Camera* full = AddCamera({0, 0, -3}, {0, 0, 0})->GetComponent<Camera>();
    full->clearFlags = CameraClearFlags::SolidColor;
    full->backgroundColor = Color::Red();
    Camera* corner = SceneObject::Create("Corner")->AddComponent<Camera>();
    corner->clearFlags = CameraClearFlags::SolidColor;
    corner->backgroundColor = Color::Blue();
    // The rectangle is measured from the bottom left, so this is the top right quarter of the
    // window.
    corner->rect = {0.5f, 0.5f, 0.5f, 0.5f};

    struct Case {
        float cornerDepth;
        Color topRight;
    };
    // With depth 1 the corner camera draws after the full one and its blue stays. With -1 it draws
    // first, and the full camera's red clear covers it.
    for (const Case& c : {Case{1, Color::Blue()}, Case{-1, Color::Red()}}) {
        corner->depth = c.cornerDepth;
        const Image picture = Frame();
        // Rows count from the top.
        EXPECT_TRUE(Near(MeanAround(picture, kWidth * 3 / 4, kHeight / 4), c.topRight, 0.01f)) << c.cornerDepth;
        // These two quarters lie outside the corner's rectangle and must stay red in both orders:
        // its clear may not spill over.
        EXPECT_TRUE(Near(MeanAround(picture, kWidth / 4, kHeight * 3 / 4), Color::Red(), 0.01f)) << c.cornerDepth;
        EXPECT_TRUE(Near(MeanAround(picture, kWidth * 3 / 4, kHeight * 3 / 4), Color::Red(), 0.01f)) << c.cornerDepth;
    }
}

TEST_F(RenderFeatures, StaticBatchingDrawsTheSamePictureInFewerCalls) {
    // All within one batching area, away from its edges.
    const glm::vec3 centre(20, 0, 20);
    AddCamera(centre + glm::vec3(0, 6, -12), centre);
    AddSun({0.4f, 1, -0.5f}, LightShadows::None);
    std::shared_ptr<Material> stone = LitMaterial({0.7f, 0.6f, 0.5f, 1});
    std::vector<MeshRenderer*> boxes;
    // Four rows of five boxes, 2 apart, each turned by a different angle, so a batch that lost a
    // box's own transform would change the picture. They share one material, which lets them be
    // drawn together.
    for (int i = 0; i < 20; ++i) {
        SceneObject* o = AddMesh("Box", Primitives::Box({1, 1, 1}), stone,
                                 centre + glm::vec3(static_cast<float>(i % 5) * 2 - 4, 0.5f,
                                                    static_cast<float>(i / 5) * 2 - 3));
        o->transform().SetEulerAngles({0, static_cast<float>(i) * 17.0f, 0});
        boxes.push_back(o->GetComponent<MeshRenderer>());
    }
    const Image single = Frame();
    // Taken before the boxes become static, as the baseline for the saving.
    const int singleCalls = render_->stats().drawCalls;

    for (MeshRenderer* r : boxes) r->isStatic = true;
    const Image batched = Frame();
    Keep(batched, "static_batching");
    EXPECT_EQ(render_->staticBatchCount(), 1);
    EXPECT_EQ(render_->stats().batchedRenderers, 20);
    // Twenty calls become one, so at least 19 must go.
    EXPECT_LE(render_->stats().drawCalls, singleCalls - 19);

    int different = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgba8 a = single.GetPixel(x, y), b = batched.GetPixel(x, y);
            // A channel may differ by 2 levels and still count as equal, and fewer than one pixel
            // in a thousand may differ by more. That allows for rounding at the edges but not for
            // a box that is missing or misplaced.
            if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2) ++different;
        }
    }
    EXPECT_LT(different, kWidth * kHeight / 1000);

    // Hiding a member hides its part of the batch.
    boxes[12]->sceneObject().SetActive(false);
    const Image hidden = Frame();
    // Box 12 stands at (20, 0.5, 21), inside the group. The picture has to change where it stood,
    // which shows that a batched box is not left on screen after its object is switched off.
    EXPECT_FALSE(Near(MeanAt(hidden, *Camera::main(), boxes[12]->transform().position()),
                      MeanAt(batched, *Camera::main(), boxes[12]->transform().position()), 0.05f));
}

TEST_F(RenderFeatures, ParticlesGlowOverADarkBackground) {
    Camera* camera = AddCamera({0, 0, -6}, {0, 0, 0})->GetComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    SceneObject* emitter = SceneObject::Create("Sparks");
    // Kept inactive while it is set up, so that the system first runs with all of its settings in
    // place.
    emitter->SetActive(false);
    ParticleSystem* sparks = emitter->AddComponent<ParticleSystem>();
    // With no speed and a small radius the particles stay around the origin, where the colour is
    // read.
    sparks->startSpeed = 0;
    sparks->shapeRadius = 0.2f;
    sparks->startSize = 1.5f;
    sparks->rateOverTime = 30;
    sparks->startColor = {0.6f, 0.2f, 0.05f, 1};
    std::shared_ptr<Material> additive = Material::Create("Particle", "Sparks");
    additive->SetFloat("_Blend", 1);
    sparks->material.Set(additive);
    emitter->SetActive(true);
    // Particles are emitted over time, so frames have to pass before there is anything to see.
    Step(10);
    const Image picture = Frame();
    Keep(picture, "particles");
    EXPECT_GE(render_->stats().particles, 5);
    const Color centre = MeanAt(picture, *camera, {0, 0, 0});
    EXPECT_GT(centre.r, 0.5f);
    // The start colour has far more red than blue, and that tint must survive the blending of
    // overlapping particles.
    EXPECT_GT(centre.r, centre.b + 0.3f);
    // The corner has to stay black: the glow may not tint the background away from the particles.
    EXPECT_LT(Brightness(MeanAround(picture, 5, 5)), 0.01f);
}

TEST_F(RenderFeatures, MultisamplingKeepsFlatAreasTheirColour) {
    Camera* camera = AddCamera({0, 0, -3}, {0, 0, 0})->GetComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    std::shared_ptr<Material> flat = Material::Create("Unlit", "Flat");
    flat->SetColor("_BaseColor", {0.2f, 0.4f, 0.8f, 1});
    AddMesh("Card", Primitives::Box({1, 1, 0.1f}), flat, {0, 0, 0});
    RenderQuality::SetQualityLevel(RenderQuality::kHigh);
    Frame();
    // The multisampled path as a hardware GL takes it (a software one draws without).
    RenderQuality::SetGlRenderer("");
    // Stops the test here if multisampling is off, since the picture would then pass without
    // taking the path under test.
    ASSERT_GT(RenderQuality::activeProfile().msaaSamples, 1);
    const Image picture = Frame();
    Keep(picture, "multisampled");
    // An unlit card has one known colour, so any change must come from resolving the samples.
    EXPECT_TRUE(Near(MeanAt(picture, *camera, {0, 0, -0.05f}), {0.2f, 0.4f, 0.8f, 1}, 0.01f));
    EXPECT_TRUE(Near(MeanAround(picture, 5, 5), Color::Black(), 0.01f));
}

// Draws the 3D view at half size and checks that it is stretched over the whole window, while the
// UI is drawn at the window's own size. A blue card on red marks the view, and a line one pixel
// wide marks the UI, since even slight stretching would widen or blur it.
TEST_F(RenderFeatures, AViewDrawnSmallerFillsTheWindowUnderAUiDrawnAtFullSize) {
    Camera* camera = AddCamera({0, 0, -3}, {0, 0, 0})->GetComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Red();
    std::shared_ptr<Material> flat = Material::Create("Unlit", "Flat");
    flat->SetColor("_BaseColor", Color::Blue());
    AddMesh("Card", Primitives::Box({1, 1, 0.1f}), flat, {0, 0, 0});
    // A white UI line one pixel wide, top to bottom.
    constexpr int kLine = kWidth / 4;
    const auto x = static_cast<float>(kLine), h = static_cast<float>(kHeight);
    UiDrawList ui;
    ui.vertices = {{{x, 0}, {0, 0}, 0xFFFFFFFFu}, {{x, h}, {0, 1}, 0xFFFFFFFFu},
                   {{x + 1, h}, {1, 1}, 0xFFFFFFFFu}, {{x + 1, 0}, {1, 0}, 0xFFFFFFFFu}};
    ui.indices = {0, 1, 2, 0, 2, 3};
    ui.commands.push_back({nullptr, false, {0, 0, 0, 0}, 0, 6});
    // The list is captured by reference and handed on as a pointer, so ui must outlive each frame
    // drawn with this source; it lives until the test ends.
    render_->SetUiSource([&ui](std::vector<const UiDrawList*>& lists) { lists.push_back(&ui); });
    // The whole window as a hardware GL draws it, for comparison.
    Frame();
    RenderQuality::SetGlRenderer("");
    const Image full = Frame();
    // Counts the pixels in the middle row with strong blue. The white UI line has strong blue too,
    // but it is in both pictures and so doesn't upset the comparison.
    auto cardWidth = [](const Image& image) {
        int width = 0;
        for (int px = 0; px < kWidth; ++px) width += image.GetPixel(px, kHeight / 2).b > 127 ? 1 : 0;
        return width;
    };
    // Multisampled, the samples resolve at the view's size before the stretch.
    for (const int samples : {1, 4}) {
        // Starts from a copy of the medium profile, so that scale and sample count are the only
        // drawing settings changed.
        RenderProfile half = RenderQuality::LevelProfile(RenderQuality::kMedium);
        half.name = "Half";
        half.renderScale = 0.5f;
        half.msaaSamples = samples;
        RenderQuality::SetRenderProfile(half);
        const Image picture = Frame();
        Keep(picture, "render_scale_half_" + std::to_string(samples));

        // A small square near each corner of the window: a view left at half size could not reach
        // all four.
        for (const auto& [px, py] : {std::pair{3, 3}, {kWidth - 4, 3}, {3, kHeight - 4}, {kWidth - 4, kHeight - 4}}) {
            EXPECT_TRUE(Near(MeanAround(picture, px, py, 1), Color::Red(), 0.01f)) << samples << ": " << px << "," << py;
        }
        EXPECT_TRUE(Near(MeanAround(picture, kWidth / 2, kHeight / 2), Color::Blue(), 0.01f)) << samples;
        // Two pixels of slack, because at half size an edge can only fall on every second pixel of
        // the window.
        EXPECT_NEAR(cardWidth(picture), cardWidth(full), 2) << samples << ": the card where it is in the whole window";
        // A half size of 0 reads a single pixel. The line must be pure white with pure red on both
        // sides; doubled from half size, it would spread into a neighbour.
        EXPECT_TRUE(Near(MeanAround(picture, kLine, 10, 0), Color::White(), 0.01f)) << samples;
        EXPECT_TRUE(Near(MeanAround(picture, kLine + 1, 10, 0), Color::Red(), 0.01f)) << samples << ": UI not stretched";
        EXPECT_TRUE(Near(MeanAround(picture, kLine - 1, 10, 0), Color::Red(), 0.01f)) << samples << ": UI not stretched";
    }
}

TEST_F(RenderFeatures, TheSkyShowsTheSunDiscAndFollowsItsTintAndExposure) {
    const glm::vec3 toSun = glm::normalize(glm::vec3(0, 0.5f, 1));
    // Looks straight along the direction to the sun, which puts the disc in the middle of the
    // picture.
    Camera* camera = AddCamera({0, 1, 0}, toSun * 10.0f + glm::vec3(0, 1, 0))->GetComponent<Camera>();
    AddSun(toSun, LightShadows::None);
    const glm::vec3 sunPoint = camera->transform().position() + toSun * 100.0f;
    // To the side of the disc, so that it shows plain sky; the same point is read in all three
    // pictures.
    const glm::vec3 skyPoint = camera->transform().position() + glm::normalize(glm::vec3(0.4f, 0.6f, 1)) * 100.0f;

    Image picture = Frame();
    Keep(picture, "sky_day");
    // A smaller square than usual, to stay within the disc.
    const Color sun = MeanAt(picture, *camera, sunPoint, 1);
    const Color sky = MeanAt(picture, *camera, skyPoint);
    EXPECT_GT(Brightness(sun), 0.95f);
    EXPECT_GT(sky.b, sky.r + 0.1f) << "a clear sky is blue";

    RenderSettings::skybox = Material::Create("Sky", "Dusk");
    RenderSettings::skybox->SetColor("_Tint", {0.85f, 0.45f, 0.25f, 1});
    picture = Frame();
    Keep(picture, "sky_dusk");
    const Color dusk = MeanAt(picture, *camera, skyPoint);
    EXPECT_GT(dusk.r, dusk.b) << "the tint turns it orange";

    RenderSettings::skybox->SetFloat("_Exposure", 0.15f);
    picture = Frame();
    // The exposure of 0.15 would leave 15 percent if brightness followed it directly; the bound of
    // 30 percent leaves room for a curve in the output.
    EXPECT_LT(Brightness(MeanAt(picture, *camera, skyPoint)), Brightness(dusk) * 0.3f);
}

// Puts three unusable renderers beside a good one: one without a material, one whose mesh has no
// vertices, and one whose triangles point past its vertex list. The frame must still complete and
// show the good one.
TEST_F(RenderFeatures, BrokenRenderersAreSkippedAndTheRestDrawn) {
    Camera* camera = AddCamera({0, 0, -3}, {0, 0, 0})->GetComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    AddMesh("No material", Primitives::Box({1, 1, 1}), nullptr, {-1, 0, 0});
    AddMesh("Empty", Mesh::Create("Empty"), LitMaterial(Color::White()), {1, 0, 0});
    std::shared_ptr<Mesh> shrunk = Primitives::Box({1, 1, 1});
    // Cuts the box down to a single vertex while its triangles still refer to the others, which
    // causes the message checked at the end.
    shrunk->SetVertices({{0, 0, 0}});
    AddMesh("Shrunk", shrunk, LitMaterial(Color::White()), {0, 1, 0});
    std::shared_ptr<Material> flat = Material::Create("Unlit");
    flat->SetColor("_BaseColor", Color::Green());
    // Added last and set apart from the broken ones, so it shows green only if the renderer
    // carries on past them.
    AddMesh("Fine", Primitives::Box({0.5f, 0.5f, 0.1f}), flat, {0, -0.5f, 0});
    const Image picture = Frame();
    EXPECT_TRUE(Near(MeanAt(picture, *camera, {0, -0.5f, -0.05f}), Color::Green(), 0.01f));
    EXPECT_TRUE(log_.ContainsText("has triangles past its vertices"));
}

}  // namespace
}  // namespace ic::test
