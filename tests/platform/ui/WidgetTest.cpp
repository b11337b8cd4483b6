/*
 * Builds sliders, toggles, buttons and a dropdown in code and checks how they answer touches and
 * direct calls. Helpers in the fixture put the widgets at known places on a 1920 x 1080 screen, so
 * a test can work out by hand which value a touch should give. Touches are fed in frame by frame,
 * and the tests then compare the widget's value, its visible parts and the list of notifications.
 * Much of the checking is about when listeners must stay silent: on unchanged values and on the
 * WithoutNotify setters.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace ic {
namespace {

using test::RectSpec;

// The middle of the 1920 x 1080 screen, where a rectangle with centred anchors and no offset lies.
constexpr glm::vec2 kCentre{960, 540};

class Widgets : public test::UiFixture {
protected:
    // A 400-unit track centred on the screen (x 760..1160) with a fill and a handle.
    Slider& MakeSlider() {
        Canvas& canvas = MakeCanvas();
        RectTransform& root =
            MakeRect(canvas.transform(), "Slider", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}});
        root.sceneObject().AddComponent<UiImage>();
        // Anchored to both corners with no extra size, so it matches the track exactly and anchors
        // inside it are fractions of the track's 400 units.
        RectTransform& fillArea =
            MakeRect(root.transform(), "Fill Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        // Both x anchors start at 0, which gives no width. The slider widens the fill by moving
        // anchorMax.x to the normalized value.
        RectTransform& fill = MakeRect(fillArea.transform(), "Fill", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        fill.sceneObject().AddComponent<UiImage>();
        RectTransform& handleArea =
            MakeRect(root.transform(), "Handle Area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        // 20 units wide and centred on its anchor: at a value of 0.5 it covers x 950 to 970.
        RectTransform& handle =
            MakeRect(handleArea.transform(), "Handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0}});
        handle.sceneObject().AddComponent<UiImage>();
        Slider* slider = root.sceneObject().AddComponent<Slider>();
        slider->fillRect = &fill;
        slider->handleRect = &handle;
        // Added last, so the list holds what the test itself causes and nothing from the setup.
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
        return *slider;
    }

    // Makes a 60 unit square with a checkmark as a child image. The toggle shows its state through
    // that mark, not through the square. Toggles are left on, as they start; a test that needs one
    // off must say so.
    Toggle& MakeToggle(Transform& parent, const std::string& name, glm::vec2 position) {
        RectTransform& rt = MakeRect(parent, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {60, 60}});
        rt.sceneObject().AddComponent<UiImage>();
        RectTransform& mark = MakeRect(rt.transform(), "Checkmark");
        Toggle* toggle = rt.sceneObject().AddComponent<Toggle>();
        toggle->graphic = mark.sceneObject().AddComponent<UiImage>();
        return *toggle;
    }

    // Values passed to the slider's listener, in order. Starts empty in each test.
    std::vector<float> heard;
};

// The value is the distance along the track over its length: (860 - 760) / 400 = 0.25, then 102 /
// 400 = 0.255. The touch at x 1300 is past the right end at 1160 and clamps to 1, which also shows
// that a drag goes on outside the track.
TEST_F(Widgets, DraggingTheTrackSetsTheSliderAndMovesFillAndHandle) {
    Slider& slider = MakeSlider();
    Touches({At(0, {860, 540}, TouchPhase::Began)});
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    // No drag threshold for sliders: the first pixel counts.
    Touches({At(0, {862, 540}, TouchPhase::Moved)});
    EXPECT_FLOAT_EQ(slider.value(), 0.255f);
    Touches({At(0, {1300, 560}, TouchPhase::Moved)});
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    // Lifting the finger where it already was adds no fourth notification.
    Touches({At(0, {1300, 560}, TouchPhase::Ended)});
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.255f, 1.0f}));
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(slider.handleRect->anchorMin().x, 1.0f);
}

TEST_F(Widgets, GrabbingTheHandleDoesNotMakeItJump) {
    Slider& slider = MakeSlider();
    // Still moves the handle to x 960, though no listener hears of it.
    slider.SetValueWithoutNotify(0.5f);
    // 6 units right of the handle's centre.
    Touches({At(0, {966, 540}, TouchPhase::Began)});
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    // The 6 units between finger and handle centre are kept through the drag: (1006 - 6 - 760) /
    // 400 = 0.6. Without that offset the result would be 0.615, and the press alone would have
    // changed the value.
    Touches({At(0, {1006, 540}, TouchPhase::Moved)});
    EXPECT_FLOAT_EQ(slider.value(), 0.6f);
}

TEST_F(Widgets, WholeNumberSlidersRoundHalvesToEven) {
    Slider& slider = MakeSlider();
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    struct Case {
        float x;
        float expected;
    };
    // 40 units a step; 1.5 and 2.5 steps round to 2.
    for (Case c : {Case{760 + 60, 2}, Case{760 + 100, 2}, Case{760 + 108, 3}, Case{760 + 400, 10}, Case{760, 0}}) {
        // Each press must miss the handle where the case before left it, since a press on the
        // handle keeps the value. After the first case the handle covers x 830 to 850 and the next
        // press is at 860. Keep this in mind when adding or reordering cases.
        Touches({At(0, {c.x, 540}, TouchPhase::Began)});
        Touches({At(0, {c.x, 540}, TouchPhase::Ended)});
        EXPECT_EQ(slider.value(), c.expected) << c.x;
    }
}

TEST_F(Widgets, SliderValuesAreClampedAndOnlyChangesAreHeard) {
    Slider& slider = MakeSlider();
    // The maximum is still 1 here, below the new minimum. The value goes to 10 all the same and is
    // heard as a change.
    slider.SetMinValue(10);
    EXPECT_EQ(slider.value(), 10.0f);
    slider.SetMaxValue(20);
    // Clamped to 20 and heard once; the second call changes nothing and stays silent.
    slider.SetValue(25);
    slider.SetValue(25);
    slider.SetValueWithoutNotify(15);
    EXPECT_EQ(slider.value(), 15.0f);
    // (15 - 10) / (20 - 10).
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
    EXPECT_EQ(heard, (std::vector<float>{10.0f, 20.0f}));
}

TEST_F(Widgets, TogglesNotifyUnlessToldNotTo) {
    Canvas& canvas = MakeCanvas();
    Toggle& toggle = MakeToggle(canvas.transform(), "Mute", {0, 0});
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    Tap(kCentre);
    EXPECT_FALSE(toggle.isOn());
    // Silent by request, and the next call is silent because the toggle is already on. The two
    // entries expected are the tap and the last call, both to off.
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
    EXPECT_GT(toggle.graphic->drawColor().a, 0.5f) << "the mark fades out over 0.1 s";
    // Seven frames outlast the 0.1 s fade.
    Step(7);
    EXPECT_FLOAT_EQ(toggle.graphic->drawColor().a, 0.0f);
}

TEST_F(Widgets, AToggleGroupKeepsOneOn) {
    Canvas& canvas = MakeCanvas();
    ToggleGroup* group = canvas.sceneObject().AddComponent<ToggleGroup>();
    Toggle& steer = MakeToggle(canvas.transform(), "Steer", {-100, 0});
    Toggle& arrow = MakeToggle(canvas.transform(), "Arrow", {100, 0});
    // Toggles start on. Turning this one off first lets the group begin with exactly one on.
    arrow.SetIsOnWithoutNotify(false);
    steer.SetGroup(group);
    arrow.SetGroup(group);
    Tap(kCentre + glm::vec2(100, 0));
    EXPECT_TRUE(arrow.isOn());
    EXPECT_FALSE(steer.isOn());
    // Clicking the one that is on leaves it on: the group may not be empty.
    Tap(kCentre + glm::vec2(100, 0));
    EXPECT_TRUE(arrow.isOn());
    group->allowSwitchOff = true;
    Tap(kCentre + glm::vec2(100, 0));
    EXPECT_FALSE(arrow.isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(Widgets, ButtonsTintTheirGraphicByState) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = MakeRect(canvas.transform(), "Button");
    UiImage* image = rt.sceneObject().AddComponent<UiImage>();
    Button* button = rt.sceneObject().AddComponent<Button>();
    // Without a fade the tint is complete in the frame that sets the state, so the colours can be
    // compared after one step.
    button->colors.fadeDuration = 0;
    image->color = {1, 0.5f, 0, 1};
    // Fed by hand instead of with Tap, because the test has to stop between press and release to
    // see the pressed state.
    InputFeed::BeginFrame();
    InputFeed::TouchDown(0, kCentre);
    Step();
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    // The drawn colour is the image's own colour times the tint of the state: 0.5 * 0.784 = 0.392.
    EXPECT_NEAR(image->drawColor().g, 0.5f * 0.784f, 1e-4f);
    EXPECT_EQ(image->color, (Color{1, 0.5f, 0, 1})) << "the tint leaves the colour the game set";
    InputFeed::BeginFrame();
    InputFeed::TouchUp(0, kCentre);
    Step();
    EXPECT_EQ(button->currentState(), Selectable::State::Normal) << "a lifted finger is no longer over it";
    // Switching off a group on the button's own object is enough to disable it; the button's own
    // settings stay untouched.
    rt.sceneObject().AddComponent<CanvasGroup>()->interactable = false;
    Step();
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
    EXPECT_NEAR(image->drawColor().a, 0.5f, 1e-4f);
}

TEST_F(Widgets, ADropdownOpensAListAndTakesTheChosenOption) {
    Canvas& canvas = MakeCanvas();
    Dropdown* dropdown = &MakeDropdown(canvas.transform());
    const Text* caption = dropdown->captionText.get();
    std::vector<int> chosen;
    dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    EXPECT_EQ(caption->text, "LOW");

    // The dropdown's centre. The tap on an item goes 30 down to its lower edge and then 125
    // further, which is two items of 50 and half of the third, so index 2 is chosen.
    const glm::vec2 dropdownAt = kCentre + glm::vec2(0, 200);
    Tap(dropdownAt);
    ASSERT_TRUE(dropdown->isExpanded());
    // Items hang below the dropdown, 50 units each: the third starts 100 below its top.
    Tap(dropdownAt + glm::vec2(0, -30 - 125));
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(caption->text, "HIGH");
    EXPECT_FALSE(dropdown->isExpanded());

    // Touching outside the open list closes it and changes nothing.
    Tap(dropdownAt);
    // Gives the opened list a further frame before the touch outside.
    Step();
    Tap({50, 50});
    EXPECT_FALSE(dropdown->isExpanded());
    // Still the one choice from before: closing the list isn't reported as a change.
    EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
}  // namespace ic
