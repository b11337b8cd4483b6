/*
 * Renders the vehicle designs side by side, parked in a row and one at a time, and hands the
 * pictures to Keep under fixed names. The fixture sets up ambient light, sun and yard, and Place
 * then adds a vehicle with the chosen mod variants showing. Only the side view checks colours, by
 * sampling a point on each flank; the other tests produce pictures without judging them.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/RenderFixture.h"
#include "tools/vehicles/VehicleDesigns.h"

namespace ic::test {
namespace {

using author::VehicleDesign;
using author::VehicleDesigns;

// The six on a grey yard under a high sun, with the sky's light from above.
class LineUpPicture : public RenderFixture {
protected:
    LineUpPicture() : RenderFixture(1600, 560) {
        RenderSettings::ambientMode = AmbientMode::Trilight;
        RenderSettings::ambientSkyColor = {0.5f, 0.55f, 0.62f, 1};
        RenderSettings::ambientEquatorColor = {0.36f, 0.37f, 0.38f, 1};
        RenderSettings::ambientGroundColor = {0.18f, 0.18f, 0.17f, 1};
        SceneObject* sun = SceneObject::Create("Sun");
        sun->transform().SetEulerAngles({45, 15, 0});
        Light* light = sun->AddComponent<Light>();
        light->type = LightType::Directional;
        light->shadows = LightShadows::Soft;
        AddMesh("Yard", Primitives::Plane(200, 200, 4), LitMaterial({0.46f, 0.46f, 0.45f, 1}), {0, 0, 0});
    }

    // Each model with its default mods showing, or the given variant of every group.
    SceneObject* Place(const VehicleDesign& d, const glm::vec3& at, float yaw, int variant = 0) {
        SceneObject* root = SceneObject::Create(d.id);
        root->transform().SetPositionAndRotation(at, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        // The model hangs below the returned root, so moving or destroying the root takes the
        // whole vehicle along.
        SceneObject* model = author::BuildVehicleModel(d, root->transform());
        Transform& mods = *model->transform().Find("Mods");
        for (Transform* mod : mods.children()) {
            const std::string& name = mod->sceneObject().name();
            const std::string group = name.substr(0, name.rfind('_'));
            // A group may have fewer variants than asked for. With variant 2 and a group that
            // stops at "_1", the lookup fails and "_0" is shown, so that no group disappears from
            // the picture.
            const bool has = mods.Find(group + "_" + std::to_string(variant)) != nullptr;
            mod->sceneObject().SetActive(name == group + "_" + std::to_string(has ? variant : 0));
        }
        model->transform().Find("Spion")->sceneObject().SetActive(false);
        return root;
    }
};

// Seen from the side, the painted flank shows the paint's strongest channel.
void ExpectPaintAt(const Image& picture, const Camera& camera, const VehicleDesign& d, const glm::vec3& flank) {
    const Color seen = MeanAt(picture, camera, flank, 2);
    const Color& paint = d.paint;
    // Compares channels instead of exact values, because the light changes the colour seen. A
    // paint of (0.8, 0.1, 0.1) only has to look redder than blue by 0.1. Several branches can
    // apply to one paint, and a dull grey matches none and goes unchecked.
    if (paint.r > paint.g + 0.2f && paint.r > paint.b + 0.2f) {
        EXPECT_GT(seen.r, seen.b + 0.1f) << d.id;
    }
    if (paint.b > paint.r + 0.2f) {
        EXPECT_GT(seen.b, seen.r + 0.05f) << d.id;
    }
    if (paint.g > paint.r + 0.1f && paint.g > paint.b + 0.05f) {
        EXPECT_GT(seen.g, seen.b) << d.id;
    }
    if (paint.r > 0.85f && paint.g > 0.85f) {
        EXPECT_GT(seen.r + seen.g + seen.b, 1.6f) << d.id;
    }
}

TEST_F(LineUpPicture, TheSixSideBySideEachPaintedOnItsFlank) {
    ASSERT_TRUE(context_);
    // Moves along the row as a running edge, adding half a length plus 0.8 before and after each
    // vehicle. A 4 m car takes half = 2.8, so its centre lands at -20.7 and the edge moves on to
    // -17.9, leaving 1.6 between neighbours.
    float x = -23.5f;
    std::vector<std::pair<const VehicleDesign*, glm::vec3>> flanks;
    for (const VehicleDesign& d : VehicleDesigns()) {
        const float half = d.body.length / 2 + 0.8f;
        x += half;
        // Facing +X, right flanks towards the camera.
        Place(d, {x - d.body.middle, 0, 0}, 90);
        // Halfway between sill and waist lies on painted bodywork below the windows. The point
        // sits 0.01 outside the flank, on the camera's side.
        const float belly = (d.body.sill + d.body.WaistAt(0)) / 2;
        flanks.push_back({&d, {x, belly, -d.body.width / 2 - 0.01f}});
        x += half;
    }
    Camera* camera = AddCamera({0, 3, -29}, {0, 1.2f, 0})->GetComponent<Camera>();
    camera->fieldOfView = 34;
    Frame();
    const Image side = Frame();
    Keep(side, "vehicles_lineup_side");
    for (const auto& [d, flank] : flanks) ExpectPaintAt(side, *camera, *d, flank);
}

TEST_F(LineUpPicture, TheSixParkedNoseOutShowTheirFaces) {
    ASSERT_TRUE(context_);
    float x = -8;
    for (const VehicleDesign& d : VehicleDesigns()) {
        x += d.body.width / 2 + 0.7f;
        // Facing -Z, their fronts level with z = 0.
        Place(d, {x, 0, d.body.front()}, 180);
        x += d.body.width / 2 + 0.7f;
    }
    Camera* camera = AddCamera({-9, 4.5f, -15}, {1.5f, 1.0f, 1})->GetComponent<Camera>();
    camera->fieldOfView = 36;
    Frame();
    Keep(Frame(), "vehicles_lineup_front_quarter");
}

TEST_F(LineUpPicture, EachInThreeQuartersWithDefaultAndFullMods) {
    ASSERT_TRUE(context_);
    for (const VehicleDesign& d : VehicleDesigns()) {
        for (int variant : {0, 1, 2}) {
            SceneObject* root = Place(d, {0, 0, 0}, 0, variant);
            // Camera distances grow with the vehicle but not below those for 4 m: a 12 m body puts
            // the front camera at x = 10.2 and z = 12.6, a 3.5 m one at 3.4 and 4.2.
            const float reach = std::max(d.body.length, 4.0f);
            Camera* camera = AddCamera({reach * 0.85f, reach * 0.42f, reach * 1.05f}, {0, d.recipe.bodySize.y * 0.45f, d.body.middle - 0.3f})
                                 ->GetComponent<Camera>();
            camera->fieldOfView = 40;
            Frame();
            Keep(Frame(), "vehicle_" + d.id + "_front_mods" + std::to_string(variant));
            camera->transform().SetPosition({-reach * 0.9f, reach * 0.4f, -reach * 1.0f});
            camera->transform().LookAt({0, d.recipe.bodySize.y * 0.45f, d.body.middle});
            Keep(Frame(), "vehicle_" + d.id + "_rear_mods" + std::to_string(variant));
            if (variant == 0) {
                // From the driver's eye, as the driver camera sees it.
                camera->fieldOfView = 60;
                // A near plane this close keeps the parts of the cabin just in front of the eye
                // from being cut away.
                camera->nearClipPlane = 0.1f;
                camera->transform().SetPosition(d.driverEye);
                // Looks about 8.5 degrees to the left and 7 down from straight ahead.
                camera->transform().LookAt(d.driverEye + glm::vec3(-0.15f, -0.12f, 1));
                Keep(Frame(), "vehicle_" + d.id + "_driver");
            }
            // Removed at once, since the next variant is placed at the same origin and would
            // otherwise stand inside this one.
            DestroyImmediate(root);
            DestroyImmediate(&camera->sceneObject());
        }
    }
}

}  // namespace
}  // namespace ic::test
