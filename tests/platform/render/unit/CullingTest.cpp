/*
 * Checks which objects survive culling and in what order they are drawn, from the geometry up. The
 * first tests put boxes and points against a hand-made frustum and check the arithmetic of
 * bounding boxes. The later ones build small scenes, collect them into a render scene, make a view
 * from the camera and build a draw list, then read back its opaque or transparent items. The scene
 * is collected afresh for each list, so changes made to objects or to the camera between two
 * builds take effect.
 */
#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Frustum.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderView.h"
#include "platform/render/StaticBatching.h"
#include "support/EngineFixture.h"

namespace ic {
namespace {

// A camera at the origin looking along +Z, 90 degrees wide, from 1 to 100.
Frustum ForwardFrustum() {
    // At 90 degrees and aspect 1 the side planes are x = z and x = -z, which lets the cases below
    // be judged by comparing coordinates.
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    return Frustum(glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f) * view);
}

TEST(Frustum, KeepsWhatCouldShowAndDropsWhatCannot) {
    struct Case {
        const char* what;
        Bounds box;
        bool visible;
    };
    // A box counts as visible when a part of it may be inside. The one centred at x 11 has a
    // corner at x 10, z 11, and 10 < 11 puts that inside the right plane; moved to 12.1 its best
    // corner is x 11.1, z 11, just outside. The box at z 105 reaches back to 95, short of the far
    // plane at 100, while the one at 150 starts at 149.
    const Case cases[] = {
        {"ahead", {{0, 0, 10}, {1, 1, 1}}, true},
        {"behind", {{0, 0, -10}, {1, 1, 1}}, false},
        {"far off to the left", {{-30, 0, 10}, {1, 1, 1}}, false},
        {"straddling the left plane", {{-10, 0, 10}, {1, 1, 1}}, true},
        {"beyond the far plane", {{0, 0, 150}, {1, 1, 1}}, false},
        {"reaching back over the far plane", {{0, 0, 105}, {10, 10, 10}}, true},
        {"around the camera", {{0, 0, 0}, {5, 5, 5}}, true},
        {"right on the edge", {{11, 0, 10}, {1, 1, 1}}, true},
        {"just off the edge", {{12.1f, 0, 10}, {1, 1, 1}}, false},
    };
    const Frustum frustum = ForwardFrustum();
    for (const Case& c : cases) EXPECT_EQ(frustum.Intersects(c.box), c.visible) << c.what;
    EXPECT_TRUE(frustum.Contains({0, 0, 50}));
    // Half a unit ahead is still in front of the near plane at 1.
    EXPECT_FALSE(frustum.Contains({0, 0, 0.5f}));
}

TEST(Bounds, TransformedBoxHoldsTheTurnedCorners) {
    const Bounds unit{{0, 0, 0}, {1, 1, 1}};
    // The rotation is applied before the translation, so the box turns about its own centre and
    // then moves to x = 10.
    const glm::mat4 turn = glm::rotate(glm::translate(glm::mat4(1), glm::vec3(10, 0, 0)), glm::radians(45.0f),
                                       glm::vec3(0, 1, 0));
    const Bounds moved = unit.Transformed(turn);
    EXPECT_NEAR(moved.center.x, 10.0f, 1e-5f);
    // Turned 45 degrees about Y, a half-size of 1 in both x and z spreads to cos 45 + sin 45 =
    // 1.414 on each of those axes, while y is untouched.
    EXPECT_NEAR(moved.extents.x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(moved.extents.y, 1.0f, 1e-5f);
    EXPECT_NEAR(moved.extents.z, std::sqrt(2.0f), 1e-5f);
    // The distance runs from the box's surface: 3 - 1 = 2, squared 4. A point inside, as on the
    // next line, gives 0.
    EXPECT_FLOAT_EQ(unit.SqrDistance({3, 0, 0}), 4.0f);
    EXPECT_FLOAT_EQ(unit.SqrDistance({0.5f, 0, 0}), 0.0f);
}

// Supplies a camera, a shared opaque material and helpers that place boxes and name the ones
// drawn.
class DrawListFixture : public test::EngineFixture {
protected:
    DrawListFixture() {
        SceneObject* eye = SceneObject::Create("Camera");
        camera_ = eye->AddComponent<Camera>();
        // Fixed here because the tests place boxes on both sides of it, at 300 and at 800.
        camera_->farClipPlane = 500;
        material_ = Material::Create("Lit", "Grey");
    }

    SceneObject* Box(const std::string& name, const glm::vec3& at, int layer = Layers::Default) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(at);
        o->SetLayer(layer);
        // Drawn recognises objects by their mesh pointer, so each box needs a mesh of its own.
        // With one mesh shared, a single draw would report the name of every box.
        o->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Box({1, 1, 1}));
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(material_);
        return o;
    }

    // The names of the objects drawn, in the list's order.
    std::vector<std::string> Drawn(float drawDistance = 1e30f) {
        DrawList list;
        const RenderScene scene = RenderScene::Collect();
        list.Build(scene, {}, RenderView::For(*camera_, drawDistance), {});
        std::vector<std::string> names;
        for (const DrawItem& item : list.opaque()) {
            for (MeshRenderer* r : scene.renderers) {
                // A draw item is traced back to its object through the mesh. The filter is used
                // without a null check, so renderers in these scenes must sit beside a MeshFilter,
                // as Box arranges.
                if (r->GetComponent<MeshFilter>()->sharedMesh().get() == item.mesh) names.push_back(r->name());
            }
        }
        return names;
    }

    Camera* camera_ = nullptr;
    std::shared_ptr<Material> material_;
};

TEST_F(DrawListFixture, CullsBehindOutsideAndBeyondTheFarPlane) {
    Box("ahead", {0, 0, 10});
    Box("behind", {0, 0, -10});
    // 200 across at a depth of 10 is about 87 degrees off the view's axis.
    Box("aside", {200, 0, 10});
    Box("far", {0, 0, 800});
    EXPECT_EQ(Drawn(), std::vector<std::string>{"ahead"});
}

TEST_F(DrawListFixture, TheCullingMaskPicksLayers) {
    Box("road", {0, 0, 10}, Layers::Road);
    Box("gps", {1, 0, 10}, Layers::GPS);
    Box("default", {-1, 0, 10});
    // The complement of the GPS bit keeps the other layers, so the road and default boxes remain,
    // hence two.
    camera_->cullingMask = static_cast<int>((~LayerMask::Of(Layers::GPS)).value);
    EXPECT_EQ(Drawn().size(), 2u);
    camera_->cullingMask = static_cast<int>(LayerMask::Of(Layers::GPS).value);
    EXPECT_EQ(Drawn(), std::vector<std::string>{"gps"});
    // An empty mask shares no bit with any layer, so nothing can be drawn.
    camera_->cullingMask = 0;
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(DrawListFixture, DrawDistanceDropsFarObjects) {
    Box("near", {0, 0, 10});
    Box("distant", {0, 0, 300});
    EXPECT_EQ(Drawn(100).size(), 1u);
    // Both distances stay under the far plane at 500, so it is the draw distance alone that drops
    // the box at 300 in the first call and lets it back in here.
    EXPECT_EQ(Drawn(400).size(), 2u);
}

TEST_F(DrawListFixture, DisabledRenderersInactiveObjectsAndShadowOnlyMeshesAreNotDrawn) {
    Box("disabled", {0, 0, 10})->GetComponent<MeshRenderer>()->SetEnabled(false);
    Box("inactive", {1, 0, 10})->SetActive(false);
    // The renderer is enabled and its object active, yet a mesh that just casts shadows must stay
    // out of the opaque list.
    Box("shadow", {2, 0, 10})->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    Box("shown", {-1, 0, 10});
    EXPECT_EQ(Drawn(), std::vector<std::string>{"shown"});
}

TEST_F(DrawListFixture, TransparentDrawsComeBackToFront) {
    std::shared_ptr<Material> glass = Material::Create("Lit", "Glass");
    // A surface value of 1 is what makes a Lit material transparent and moves its draws to the
    // other list.
    glass->SetFloat("_Surface", 1);
    // Created in the order 20, 40, 10, which is neither ascending nor descending, so a list that
    // kept creation order would fail. The expected order is 40, 20, 10.
    for (float z : {20.0f, 40.0f, 10.0f}) Box("glass", {0, 0, z})->GetComponent<MeshRenderer>()->SetSharedMaterial(glass);
    DrawList list;
    list.Build(RenderScene::Collect(), {}, RenderView::For(*camera_, 1e30f), {});
    // Stops the test here if the count is wrong, since the lines below index three items.
    ASSERT_EQ(list.transparent().size(), 3u);
    EXPECT_TRUE(list.opaque().empty());
    EXPECT_GT(list.transparent()[0].distance, list.transparent()[1].distance);
    EXPECT_GT(list.transparent()[1].distance, list.transparent()[2].distance);
}

}  // namespace
}  // namespace ic
