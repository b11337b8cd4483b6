#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/FakeLightHub.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/gl/RenderFixture.h"
#include "vehicle/VehicleLamp.h"
#include "vehicle/rig/LampRig.h"

namespace ic::test {
namespace {

// The rig's car at night on a dark ground, seen from behind and to its left.
class LampPicture : public RenderFixture {
protected:
    LampPicture() : RenderFixture(640, 360) {
        RenderSettings::ambientLight = {0.03f, 0.03f, 0.04f, 1};
        RenderSettings::skybox = Material::Create("Sky");
        RenderSettings::skybox->SetFloat("_Exposure", 0.1f);
        FakeLightHub::isNight = true;

        auto asphalt = Material::Create("Lit", "Asphalt");
        asphalt->SetColor(Color(0.35f, 0.35f, 0.35f, 1.0f));
        SceneObject* ground = SceneObject::Create("Ground");
        ground->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Plane(60.0f, 60.0f, 4));
        ground->AddComponent<MeshRenderer>()->SetSharedMaterial(asphalt);

        camera_ = AddCamera({-2.5f, 2.2f, -9.0f}, {0.0f, 0.6f, -1.5f})->GetComponent<Camera>();
        rig_ = LampRig::Make();
    }

    // The mean colour of a few pixels around where a world point shows.
    Color At(const Image& picture, const glm::vec3& world) const { return MeanAt(picture, *camera_, world, 1); }
    // A lens's centre pixel: the brake lens is a few pixels tall, its edges soft
    // where the view is drawn smaller than the window.
    Color At(const Image& picture, const MeshRenderer& lens) const {
        return MeanAt(picture, *camera_, lens.transform().position() + glm::vec3(0.0f, 0.0f, -0.03f), 0);
    }

    Camera* camera_ = nullptr;
    LampRig rig_;
};

float Brightness(const Color& c) { return (c.r + c.g + c.b) / 3.0f; }

TEST_F(LampPicture, SignalTailAndBrakeLampsGlowAtNight) {
    ASSERT_TRUE(context_);
    Frame();
    const Image dark = Frame();
    const Color groundBehind = At(dark, {0.0f, 0.0f, -3.5f});

    rig_.lamp->TombolLampu();
    rig_.lamp->TombolRem();
    rig_.lamp->TombolSignalLeft();
    for (int i = 0; i < 10; ++i) Frame();  // past half the first lit phase: the tail lamps have eased in
    const Image lit = Frame();
    Keep(lit, "vehicle_lamps_signal_lit");

    const Color signal = At(lit, *rig_.leftRear);
    EXPECT_GT(signal.r, 0.85f);
    EXPECT_GT(signal.g, 0.35f);
    EXPECT_LT(signal.b, signal.g * 0.5f) << "amber, not white";
    EXPECT_LT(Brightness(At(lit, *rig_.rightRear)), 0.3f) << "only the left side blinks";

    const Color tail = At(lit, *rig_.tail);
    EXPECT_GT(tail.r, 0.85f);
    EXPECT_LT(tail.g, 0.4f);
    const Color brake = At(lit, *rig_.brake);
    EXPECT_GT(brake.r, 0.85f);
    EXPECT_LT(Brightness(At(lit, *rig_.trim)), 0.3f) << "a lens no lamp name matches stays dark";

    const Color groundLit = At(lit, {0.0f, 0.0f, -3.5f});
    EXPECT_GT(groundLit.r, groundBehind.r + 0.2f) << "the rear light reddens the road behind";
    EXPECT_GT(groundLit.r, groundLit.g + 0.15f);

    // Into the dark phase.
    for (int i = 0; i < 15; ++i) Frame();
    const Image off = Frame();
    Keep(off, "vehicle_lamps_signal_dark");
    EXPECT_LT(Brightness(At(off, *rig_.leftRear)), 0.3f);
    EXPECT_GT(At(off, *rig_.tail).r, 0.85f);
}

TEST_F(LampPicture, ReversingLampsShineWhite) {
    ASSERT_TRUE(context_);
    rig_.lamp->TombolMundur();
    for (int i = 0; i < 30; ++i) Frame();
    const Image picture = Frame();
    Keep(picture, "vehicle_lamps_reversing");
    const Color lens = At(picture, *rig_.reverse);
    EXPECT_GT(Brightness(lens), 0.8f);
    EXPECT_LT(lens.r - lens.b, 0.15f) << "white, not red";
    EXPECT_LT(Brightness(At(picture, *rig_.tail)), 0.3f) << "tail lamps stay dark with the lamps off";
}

}  // namespace
}  // namespace ic::test
