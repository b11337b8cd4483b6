#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "support/HeadlessGame.h"
#include "tools/vehicles/VehicleDesigns.h"
#include "vehicle/VehicleMod.h"
#include "vehicle/VehicleView.h"

namespace ic::test {
namespace {

// Each authored template against the design it came from: the camera rig's
// figures, the driver's eye where the design puts it, facing the way the car
// does, and a body material a livery can repaint.
TEST(VehicleTemplateViews, EachTemplateCarriesItsDesignsViewAndAPaintableBody) {
    HeadlessGame game;
    for (const author::VehicleDesign& design : author::VehicleDesigns()) {
        SCOPED_TRACE(design.id);
        const SceneObject* templ = Templates::Get().Load("Vehicles/" + design.id);
        ASSERT_NE(templ, nullptr);
        SceneObject* car = Instantiate(*templ, {5, 0, 7}, glm::angleAxis(glm::radians(120.0f), glm::vec3(0, 1, 0)));
        ASSERT_NE(car, nullptr);
        const auto* view = car->GetComponent<VehicleView>();
        ASSERT_NE(view, nullptr);
        EXPECT_FLOAT_EQ(view->viewDistance, design.viewDistance);
        EXPECT_FLOAT_EQ(view->viewHeight, design.viewHeight);

        ASSERT_TRUE(view->driverView);
        const Transform& eye = *view->driverView;
        const glm::vec3 seat = car->transform().InverseTransformPoint(eye.position());
        EXPECT_LT(glm::distance(seat, design.driverEye), 1e-3f) << seat.x << " " << seat.y << " " << seat.z;
        EXPECT_GT(glm::dot(eye.forward(), car->transform().forward()), 0.999f);
        EXPECT_GT(glm::dot(eye.up(), car->transform().up()), 0.999f);

        const auto* mod = car->GetComponent<VehicleMod>();
        ASSERT_NE(mod, nullptr);
        ASSERT_TRUE(mod->materialBody);
        EXPECT_TRUE(mod->materialBody->GetTexture("_BaseMap")) << "nothing for a livery to replace";
        EXPECT_TRUE(mod->Livery);
        Destroy(car);
        game.Step();
    }
}

}  // namespace
}  // namespace ic::test
