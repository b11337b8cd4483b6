/*
 * Checks how the view distance travels between saved preferences, the main camera, the slider and
 * the label. Screen builds that row and runs one frame, in which the saved value is applied. Later
 * moves of the slider reach the setting through its bound call, and only UI_SaveSettings writes
 * the value back to the preferences.
 */
#include <gtest/gtest.h>

#include <vector>

#include "driving/CameraSetting.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/HeadlessGame.h"

namespace ic::test {
namespace {

// The settings screen's view distance row: a slider from 100 to 2000 bound
// as a scene binds it, its label, and the scene's main camera.
struct Screen {
    explicit Screen(HeadlessGame& game) {
        SceneObject* lens = SceneObject::Create("Main Camera");
        lens->SetTag("MainCamera");
        camera = lens->AddComponent<Camera>();
        SceneObject* holder = SceneObject::Create("CameraSetting");
        // The object stays inactive until the slider and the label are assigned, so the component
        // does not start without them; the step at the end is its first frame.
        holder->SetActive(false);
        setting = holder->AddComponent<CameraSetting>();
        slider = SceneObject::Create("FarClipSlider")->AddComponent<Slider>();
        slider->SetMaxValue(2000.0f);
        slider->SetMinValue(100.0f);
        PersistentCall moved;
        moved.target = setting;
        moved.method = "UI_SetFarClip";
        moved.mode = PersistentCall::Mode::Component;
        // The call hands over the slider itself rather than its number.
        moved.componentArgument = slider;
        slider->onValueChanged.persistentCalls.push_back(moved);
        label = SceneObject::Create("FarClipText")->AddComponent<Text>();
        setting->farClipSlider = slider;
        setting->farClipText = label;
        holder->SetActive(true);
        game.Step();
    }

    Camera* camera;
    CameraSetting* setting;
    Slider* slider;
    Text* label;
};

TEST(CameraSettingTest, TheSavedDistanceReachesCameraSliderAndLabelOnTheFirstFrame) {
    struct Case {
        std::vector<PrefsEntry> saved;
        float farClip, sliderValue;
        const char* label;
    };
    // Beyond the slider's end, the slider stops there but the camera keeps the saved distance.
    const std::vector<Case> cases = {{{}, 1000.0f, 1000.0f, "1000"},
                                     {{{"farClip", 612.5f}}, 612.5f, 612.5f, "613"},
                                     {{{"farClip", 2500.0f}}, 2500.0f, 2000.0f, "2500"}};
    // Each case gets a game of its own, so no saved value carries over to the next.
    for (const Case& c : cases) {
        HeadlessGame game({.prefs = c.saved});
        Screen screen(game);
        EXPECT_FLOAT_EQ(screen.camera->farClipPlane, c.farClip) << c.label;
        EXPECT_FLOAT_EQ(screen.setting->currentFarClip, c.farClip) << c.label;
        EXPECT_FLOAT_EQ(screen.slider->value(), c.sliderValue) << c.label;
        // The label shows whole numbers with halves rounded up, so 612.5 reads 613, and it follows
        // the camera's distance rather than the slider's end.
        EXPECT_EQ(screen.label->text, c.label);
    }
}

TEST(CameraSettingTest, MovingTheSliderAppliesAtOnceButOnlySavingKeepsIt) {
    HeadlessGame game({.prefs = {{"farClip", 800.0f}}});
    Screen screen(game);
    screen.slider->SetValue(1500.0f);
    EXPECT_FLOAT_EQ(screen.camera->farClipPlane, 1500.0f);
    EXPECT_EQ(screen.label->text, "1500");
    // The saved 800 is still there although the camera already uses 1500; a missing key would give
    // the fallback 0.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("farClip", 0.0f), 800.0f);
    screen.setting->UI_SaveSettings();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("farClip", 0.0f), 1500.0f);
}

TEST(CameraSettingTest, SavingBeforeTheFirstFrameWritesNothing) {
    HeadlessGame game;
    SceneObject* holder = SceneObject::Create("CameraSetting");
    auto* setting = holder->AddComponent<CameraSetting>();
    // No frame runs here, so the saved distance has not been loaded yet. A save now would write
    // this 300 over it.
    setting->currentFarClip = 300.0f;
    // The action is found and reports success even though it saves nothing.
    EXPECT_TRUE(setting->InvokeUiAction("UI_SaveSettings", {}));
    EXPECT_FALSE(Prefs::HasKey("farClip"));
}

}  // namespace
}  // namespace ic::test
