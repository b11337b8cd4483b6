/*
 * Loads scenes from JSON and checks that the widgets come to life with their stored fields, layout
 * and listeners. The fixture writes two scene files and one picture into the asset folder before a
 * test body runs, so a test can load a scene by name and look its objects up by path. Touches then
 * go through the UI to the widgets, whose stored calls end in a recording component that notes
 * what reached it. The last two tests build their widgets in code instead, to check how events are
 * relayed and how listeners are tied to the life of an owner.
 */
#include <gtest/gtest.h>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Image.h"
#include "platform/core/ObjectLifetime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneQueries.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAction.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace ic {
namespace {

// A settings page as the authoring program writes it.
const char* kSettings = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [
     {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 2}},
     {"type": "CanvasScaler", "fields": {"referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}}]},
  {"id": 2, "name": "Volume", "parent": 1, "components": [
     {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                          "anchoredPosition": [40, -40], "sizeDelta": [400, 40]}},
     {"type": "UiImage", "fields": {"sprite": {"texture": "UI/Panel", "border": [8, 8, 8, 8]}, "type": 1,
                                    "color": [0.2, 0.2, 0.2, 1]}},
     {"type": "Slider", "fields": {"fillRect": {"id": 3, "type": "RectTransform"}, "minValue": 0,
                                   "maxValue": 1, "value": 0.75}}]},
  {"id": 3, "name": "Fill", "parent": 2, "components": [
     {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]}},
     {"type": "UiImage"}]},
  {"id": 4, "name": "Percent", "parent": 2, "components": [
     {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
                                          "sizeDelta": [120, 0]}},
     {"type": "Text", "fields": {"text": "75%", "fontSize": 28, "alignment": 3, "fontStyle": 1}}]},
  {"id": 5, "name": "EventSystem", "components": [{"type": "EventSystem", "fields": {"pixelDragThreshold": 5}}]}
]})";

// Stands for a game component whose methods the scene binds to widgets.
class Controls : public Component, public IUiActionTarget {
    IC_COMPONENT(Controls)
public:
    // One entry per call, in call order. The test compares the whole list, so a missing, repeated
    // or reordered call fails it as surely as a wrong argument.
    std::vector<std::string> calls;

    void TombolPause() { calls.push_back("pause"); }
    void VehicleAccel(float amount) { calls.push_back("accel " + std::to_string(amount)); }
    void UI_SetMainVolume(Slider* slider) { calls.push_back("volume " + std::to_string(slider->value())); }
    void Mute(bool on) { calls.push_back(on ? "muted" : "unmuted"); }

    // Looks the stored method name up in a table of member functions and calls the match on this
    // object. The names must equal the "method" strings in the scene exactly. The table is static
    // because it holds member pointers and no instance: it is built at the first call and shared,
    // with *this passed in each time.
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override {
        static const UiActionTable<Controls> actions{{"TombolPause", &Controls::TombolPause},
                                                     {"VehicleAccel", &Controls::VehicleAccel},
                                                     {"UI_SetMainVolume", &Controls::UI_SetMainVolume},
                                                     {"Mute", &Controls::Mute}};
        return actions.Invoke(*this, method, argument);
    }
};
// The scene names this component by its type string, "Controls", both as a component of object 5
// and as the target of the stored calls.
IC_REGISTER_COMPONENT(Controls);

// Buttons and a pedal bound to the controls, as a scene stores them.
const char* kDriving = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}]},
  {"id": 2, "name": "Pause", "parent": 1, "components": [
     {"type": "RectTransform", "fields": {"anchoredPosition": [-300, 0]}}, {"type": "UiImage"},
     {"type": "Button", "fields": {"onClick": {"calls": [
        {"target": {"id": 5, "type": "Controls"}, "method": "TombolPause"},
        {"target": {"id": 5, "type": "Controls"}, "method": "TombolMissing"}]}}}]},
  {"id": 3, "name": "Pedal", "parent": 1, "components": [
     {"type": "RectTransform"}, {"type": "UiImage"},
     {"type": "EventTrigger", "fields": {
        "onPointerDown": {"calls": [{"target": {"id": 5, "type": "Controls"}, "method": "VehicleAccel",
                                     "mode": 2, "floatArgument": 1}]},
        "onPointerUp": {"calls": [{"target": {"id": 5, "type": "Controls"}, "method": "VehicleAccel", "mode": 2}]}}}]},
  {"id": 4, "name": "Volume", "parent": 1, "components": [
     {"type": "RectTransform"},
     {"type": "Slider", "fields": {"onValueChanged": {"calls": [
        {"target": {"id": 5, "type": "Controls"}, "method": "UI_SetMainVolume", "mode": 5,
         "componentArgument": {"id": 4, "type": "Slider"}},
        {"target": {"id": 5, "type": "Controls"}, "method": "Mute", "mode": 6}]}}}]},
  {"id": 5, "name": "GameController", "components": [{"type": "Controls"}]},
  {"id": 6, "name": "EventSystem", "components": [{"type": "EventSystem"}]}
]})";

// GoogleTest constructs a new fixture for each test, so the files below are written afresh before
// each body and no test depends on what another one did.
class UiScene : public test::UiFixture {
protected:
    UiScene() {
        // The tests load this by its bare name, "Settings", without folder or extension.
        WriteAsset("scenes/Settings.json", kSettings);
        WriteAsset("scenes/Driving.json", kDriving);
        // Makes both folder levels and accepts ones that already exist. The path under resources,
        // less its extension, is the name the sprite in the settings scene asks for: UI/Panel.
        std::filesystem::create_directories(assets_.Path() / "resources/UI");
        Image::Filled(32, 32, {255, 255, 255, 255}).SavePng(assets_.Path() / "resources/UI/Panel.png");
    }
};

// Goes through the stored fields one by one, then the layout. Volume hangs from the canvas's
// top-left corner by its own top-left corner: its top edge lies at 1080 - 40 = 1040, and with a
// height of 40 its lower edge is at 1000. Screen y therefore grows upwards, and a rectangle is
// given by its lower left corner.
TEST_F(UiScene, LoadedWidgetsKeepTheirFieldsAndLayOut) {
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Settings"));
    SceneObject* volume = FindObject("Canvas/Volume");
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(FindObject("Canvas")->GetComponent<Canvas>()->sortingOrder, 2);
    EXPECT_EQ(EventSystem::current()->pixelDragThreshold, 5);

    auto* slider = volume->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // The scene stores 0 for this anchor, so 0.75 can't come from the file: the slider has put its
    // normalized value there, (0.75 - 0) / (1 - 0).
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.75f);
    auto* image = volume->GetComponent<UiImage>();
    // Stored as the number 1, so the order of the enumerators is part of the scene format. The
    // same holds for alignment 3 and fontStyle 1 below.
    EXPECT_EQ(image->type, UiImage::Type::Sliced);
    ASSERT_TRUE(image->sprite.Resolve());
    // The 32 pixel picture the fixture saved, which shows that the name led to the real file.
    EXPECT_EQ(image->sprite.Resolve()->width(), 32);
    EXPECT_EQ(image->sprite.Resolve(), UiSystem::LoadTexture("UI/Panel")) << "one texture per picture";
    auto* label = FindObject("Canvas/Volume/Percent")->GetComponent<Text>();
    EXPECT_EQ(label->alignment, TextAnchor::MiddleLeft);
    EXPECT_EQ(label->fontStyle, Text::FontStyle::Bold);

    // Laid out from the top-left at the 1920 x 1080 reference.
    EXPECT_EQ(volume->GetComponent<RectTransform>()->ScreenRect(), (UiRect{40, 1000, 400, 40}));
    // The rectangle above was read before any frame was stepped; the draw list is looked at after
    // one.
    Step();
    EXPECT_FALSE(ui_->drawList().commands.empty());
}

// References inside a copied subtree must lead to the copied parts. If fillRect still led to the
// original Fill, moving the copy's slider would resize the fill of the first one.
TEST_F(UiScene, ACopiedWidgetPointsAtItsOwnParts) {
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Settings"));
    SceneObject* volume = FindObject("Canvas/Volume");
    SceneObject* copy = Instantiate(*volume, volume->transform().parent());
    auto* slider = copy->GetComponent<Slider>();
    // Checked with ASSERT because the next lines dereference it.
    ASSERT_TRUE(slider->fillRect);
    EXPECT_NE(&slider->fillRect->sceneObject(), FindObject("Canvas/Volume/Fill"));
    // The stronger half of the check: the new fill is not merely a different object, it sits
    // directly under the copy.
    EXPECT_EQ(slider->fillRect->transform().parent(), &copy->transform());
    // The copy goes under the same parent, so its stored offset must come through unchanged.
    EXPECT_EQ(copy->GetComponent<RectTransform>()->anchoredPosition(), glm::vec2(40, -40));
}

// Works through the three kinds of widget in the driving scene in turn. The expected list at the
// end holds the calls of them all, so the order of the steps here matters.
TEST_F(UiScene, StoredListenersCallComponentMethodsByName) {
    ASSERT_TRUE(engine_->Scenes().LoadSceneImmediate("Driving"));
    Controls* controls = FindObject("GameController")->GetComponent<Controls>();
    const glm::vec2 centre{960, 540};
    // Pause is stored 300 units left of the centre, which puts it at (660, 540). Its button holds
    // two calls: the first is recorded as "pause", the second names a method the table doesn't
    // have.
    Tap(centre + glm::vec2(-300, 0));
    // An unknown name is reported with its object and component and doesn't stop the call stored
    // before it.
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "[UI] GameController/Controls has no action \"TombolMissing\"."));
    // Down and up are sent apart because the pedal has a call for each. Down passes the stored
    // floatArgument of 1; up stores none and arrives as 0.
    Touches({At(0, centre, TouchPhase::Began)});
    Touches({At(0, centre, TouchPhase::Ended)});
    // Code may clear its own listeners; the stored ones stay.
    auto* slider = FindObject("Canvas/Volume")->GetComponent<Slider>();
    slider->onValueChanged.RemoveAllListeners();
    // UI_SetMainVolume gets the slider itself as its argument and reads the value from it, so the
    // new value must be in place before listeners run. std::to_string prints six decimals, hence
    // "volume 0.500000".
    slider->SetValue(0.5f);
    EXPECT_EQ(controls->calls,
              (std::vector<std::string>{"pause", "accel 1.000000", "accel 0.000000", "volume 0.500000", "muted"}));
}

// One touch is followed from press to release. The wheel is 300 units square about the centre,
// covering x 810 to 1110 and y 390 to 690, so the three touch points lie on it.
TEST_F(UiScene, AnEventTriggerRelaysPressesAndDragsToListeners) {
    Canvas& canvas = MakeCanvas();
    RectTransform& wheel =
        MakeRect(canvas.transform(), "Wheel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300}});
    wheel.sceneObject().AddComponent<UiImage>();
    auto* relay = wheel.sceneObject().AddComponent<EventTrigger>();
    std::vector<std::string> heard;
    // Marks the event used on purpose. If that mark were carried over to the next event, the drag
    // listener would note "used" instead of "drag".
    relay->onPointerDown.AddListener([&](PointerEventData& e) {
        e.Use();
        heard.push_back("down");
    });
    relay->onDrag.AddListener([&](PointerEventData& e) { heard.push_back(e.used() ? "used" : "drag"); });
    relay->onEndDrag.AddListener([&](PointerEventData&) { heard.push_back("end"); });
    const glm::vec2 centre{960, 540};
    Touches({At(0, centre + glm::vec2(0, 100), TouchPhase::Began)});
    // Moves 100 units along both axes, about 141 in all, which is enough to count as a drag.
    Touches({At(0, centre + glm::vec2(100, 0), TouchPhase::Moved)});
    // Ends where the last move stopped, so one "drag" is expected before "end".
    Touches({At(0, centre + glm::vec2(100, 0), TouchPhase::Ended)});
    // Each event starts unused.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "drag", "end"}));
}

// A listener added with an owner must go when the owner does, or the button would call into code
// whose component no longer exists.
TEST_F(UiScene, AListenerOfADestroyedComponentIsDropped) {
    Canvas& canvas = MakeCanvas();
    Button* button = MakeRect(canvas.transform(), "Button").sceneObject().AddComponent<Button>();
    SceneObject* owner = SceneObject::Create("Owner");
    // Serves just as a component to own the listener; its own events play no part.
    auto* ownerComponent = owner->AddComponent<EventTrigger>();
    int calls = 0;
    button->onClick.AddListener(*ownerComponent, [&calls] { ++calls; });
    button->onClick.Invoke();
    Destroy(owner);
    // Runs a frame between the Destroy request and the second click.
    Step();
    button->onClick.Invoke();
    EXPECT_EQ(calls, 1);
    // The entry is gone from the list, not just skipped when the event fires.
    EXPECT_EQ(button->onClick.listenerCount(), 0);
}

}  // namespace
}  // namespace ic
