/*
 * Loads the Play scene and checks the lamps of the vehicle tagged Player by three routes: the
 * component's own lists and references, the on-screen buttons and the letter keys. SetUp finds the
 * VehicleLamp that the tests then read, while input goes in through HeadlessGame or Pointer and
 * takes effect as frames step. The button test builds up state from one click to the next, so the
 * order of its steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Image.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneQueries.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "support/HeadlessGame.h"
#include "vehicle/VehicleLamp.h"

namespace ic::test {
namespace {

const std::string kButtons = "DrivingCanvas/ControlPanel/LampButtons/";

// The strength of the glow is read from the alpha of the emission colour. With no material it
// gives -1, which fails the greater-than checks below.
float Lit(MeshRenderer& lamp) {
    const auto material = lamp.material();
    return material ? material->GetColor("_EmissionColor").a : -1.0f;
}

class PlayLamps : public ::testing::Test {
protected:
    explicit PlayLamps(bool drawn = false)
        : game_({.renderWidth = drawn ? 1280 : 0, .renderHeight = drawn ? 720 : 0}) {}
    // A fatal failure here keeps the test body from running, so the tests can use lamp_ without a
    // null check.
    void SetUp() override {
        ASSERT_TRUE(game_.LoadScene("Play"));
        SceneObject* player = FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        lamp_ = player->GetComponent<VehicleLamp>();
        ASSERT_NE(lamp_, nullptr);
    }
    UiImage& Face(const std::string& button) {
        SceneObject* object = game_.Find(kButtons + button);
        EXPECT_NE(object, nullptr) << button;
        return *object->GetComponent<UiImage>();
    }
    // Half of a click: the mouse button stays in the given state after the one frame stepped here,
    // so a press needs a matching release.
    void Pointer(const std::string& button, bool down) {
        const UiRect r = game_.Find(kButtons + button)->GetComponent<RectTransform>()->ScreenRect();
        InputFeed::SetMousePosition({r.x + r.width / 2, r.y + r.height / 2});
        InputFeed::SetMouseButton(0, down);
        game_.Step();
    }

    HeadlessGame game_;
    VehicleLamp* lamp_ = nullptr;
};

// Draws every frame, for a picture of the lit lamps.
class PlayLampsDrawn : public PlayLamps {
protected:
    PlayLampsDrawn() : PlayLamps(true) {}
};

TEST_F(PlayLamps, TheSpawnedVehicleHasEveryLampWithALensAndALight) {
    for (const VehicleLamp::RendererList* list : {&lamp_->HeadLamp, &lamp_->RearLamp, &lamp_->BrakeLamp,
                                                  &lamp_->ReverseLamp, &lamp_->TurnSignalLeft,
                                                  &lamp_->TurnSignalRight}) {
        EXPECT_FALSE(list->empty());
        for (const auto& lens : *list) {
            ASSERT_TRUE(lens);
            EXPECT_NE(lens->sharedMaterial(), nullptr) << lens->sceneObject().name();
        }
    }
    // The rear lamps brighten when braking: each is a brake lamp too.
    for (const auto& rear : lamp_->RearLamp) {
        EXPECT_NE(std::find(lamp_->BrakeLamp.begin(), lamp_->BrakeLamp.end(), rear), lamp_->BrakeLamp.end())
            << rear->sceneObject().name();
    }
    EXPECT_TRUE(lamp_->headLight && lamp_->rearLight && lamp_->reverseLight);
    EXPECT_TRUE(lamp_->audioSource && lamp_->hornClip && lamp_->signalClip && lamp_->brakeClip && lamp_->reverseClip);
}

TEST_F(PlayLampsDrawn, TheLampButtonsDriveTheVehicleAndShowItsState) {
    const Color on{1.0f, 0.5f, 0.0f, 1.0f};
    ASSERT_TRUE(game_.Click(kButtons + "LampButton"));
    EXPECT_TRUE(lamp_->isLampOn);
    EXPECT_EQ(Face("LampButton").color, on);
    ASSERT_TRUE(game_.Click(kButtons + "SignalLeftButton"));
    EXPECT_TRUE(lamp_->isKiri);
    EXPECT_EQ(Face("SignalLeftButton").color, on);
    game_.StepSeconds(0.5);

    // High beam lasts only while its button is held, so Click, which releases a frame later, would
    // not do.
    Pointer("HighBeamButton", true);
    game_.StepSeconds(0.5);
    EXPECT_TRUE(lamp_->isHighBeam);
    EXPECT_EQ(Face("HighBeamButton").color, on);
    EXPECT_GT(Lit(*lamp_->HeadLamp[0]), 4.0f);
    EXPECT_GT(Lit(*lamp_->RearLamp[0]), 1.0f);
    EXPECT_FLOAT_EQ(lamp_->headLight->intensity, 600.0f);
    // Taken before the release below, so the picture shows the high beam.
    const Image picture = game_.Screenshot();
    const std::filesystem::path folder = IC_RENDER_OUT;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(picture.SavePng(folder / "play_lamps_on.png"));
    Pointer("HighBeamButton", false);
    EXPECT_FALSE(lamp_->isHighBeam);

    // Hazard and the single signals replace one another: hazard clears the left signal, then the
    // right signal turns the hazard button back to white.
    ASSERT_TRUE(game_.Click(kButtons + "HazardButton"));
    EXPECT_TRUE(lamp_->isHazard);
    EXPECT_FALSE(lamp_->isKiri);
    ASSERT_TRUE(game_.Click(kButtons + "SignalRightButton"));
    EXPECT_TRUE(lamp_->isKanan);
    EXPECT_EQ(Face("HazardButton").color, Color::White());

    ASSERT_TRUE(game_.Click(kButtons + "HornButton"));
    const auto& voices = lamp_->audioSource->voices();
    // Other lamp sounds may share the source, so the horn is looked for by its clip pointer rather
    // than by counting voices.
    EXPECT_TRUE(std::any_of(voices.begin(), voices.end(),
                            [&](const AudioVoice& v) { return v.clip == lamp_->hornClip.get(); }));
}

TEST_F(PlayLamps, TheLetterKeysWorkThroughTheVehiclesOwnDrivingInput) {
    game_.Press(KeyCode::L);
    EXPECT_TRUE(lamp_->isLampOn);
    game_.Press(KeyCode::Q);
    EXPECT_TRUE(lamp_->isKiri);
    game_.Press(KeyCode::Z);
    EXPECT_TRUE(lamp_->isHazard);
}

}  // namespace
}  // namespace ic::test
