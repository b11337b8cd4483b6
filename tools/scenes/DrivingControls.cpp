/*
 * Builds the on-screen driving controls under the control panel and wires them to the components
 * that act on them. AddDrivingControls puts a GameInput hub on the panel first, because the
 * arrows, pedals and handbrake call its methods by name on press and release. ControllerManager
 * receives both steering layouts, TransmissionManager the accelerator, reverse pedal, selector
 * faces and warning, and SpeedoMeter its needles and texts. These components work through pointers
 * set here, so a widget they need must be both created and assigned.
 */
#include "tools/scenes/DrivingControls.h"

#include <string>

#include "core/GameManager.h"
#include "driving/CommonOnScreenControl.h"
#include "driving/ControllerManager.h"
#include "driving/DesktopDrivingKeys.h"
#include "driving/GameInput.h"
#include "driving/Setir.h"
#include "driving/SpeedoMeter.h"
#include "driving/TransmissionManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "tools/content/DrivingPictures.h"
#include "tools/scenes/SceneBasics.h"

namespace ic::author {
namespace {

// Anchors are fractions of the parent, so offsets count from the chosen corner: a positive x moves
// in from the left edge, a negative x moves in from the right edge.
constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
constexpr glm::vec2 kBottomRight{1.0f, 0.0f};
const Color kPedalColour{1.0f, 1.0f, 1.0f, 0.92f};
const Color kReverseColour{1.0f, 0.72f, 0.3f, 0.95f};
const Color kKnobColour{0.12f, 0.13f, 0.16f, 0.6f};

// The picture name is relative to "UI/Driving/"; widgets that use a picture from elsewhere, such
// as the disc or the rounded panel, set the sprite path themselves. The default white leaves the
// picture's own colours unchanged.
UiImage& Picture(Transform& parent, const std::string& name, const std::string& picture, const UiRectSpec& place,
                 const Color& colour = Color::White()) {
    UiImage& image = UiBuilder::MakePanel(parent, name, colour, place);
    image.sprite.texture = "UI/Driving/" + picture;
    return image;
}

// The shared rounded panel picture, 9-sliced.
void Rounded(UiImage& image) {
    image.sprite.texture = "UI/Rounded";
    // The equal border on the four sides keeps the corners at a fixed size, so panels as different
    // as 640 by 96 and 100 by 100 can share one picture without stretched corners.
    image.sprite.border = glm::vec4(24.0f);
    image.type = UiImage::Type::Sliced;
}

// While the pointer is down on the control the hub gets `pressed`, and `released` when it lets go.
void BindHold(SceneObject& control, GameInput& hub, const std::string& method, float pressed, float released) {
    auto* trigger = control.AddComponent<EventTrigger>();
    // Makes a separate call for each event, differing only in the stored float. For the left
    // arrow, VehicleSteer gets -1 on press and 0 on release.
    auto call = [&](float value) {
        PersistentCall c;
        c.target = &hub;
        c.method = method;
        c.mode = PersistentCall::Mode::Float;
        c.floatArgument = value;
        return c;
    };
    trigger->onPointerDown.persistentCalls.push_back(call(pressed));
    trigger->onPointerUp.persistentCalls.push_back(call(released));
    control.AddComponent<CommonOnScreenControl>();
}

// Setir sits on the holder and is given the picture as a child to work with. The holder is
// returned rather than the picture, so the steering scheme handles the whole wheel as one object.
SceneObject& AddSteeringWheel(Transform& panel) {
    RectTransform& holder =
        UiBuilder::MakeRect(panel, "SteeringWheel", UiRectSpec::At(kBottomLeft, {460, 460}, {60, 40}));
    UiImage& wheel = Picture(holder.transform(), "Wheel", "SteeringWheel", {});
    wheel.sceneObject().AddComponent<CanvasGroup>();
    wheel.sceneObject().AddComponent<EventTrigger>();
    auto* setir = holder.sceneObject().AddComponent<Setir>();
    setir->setir = &wheel;
    holder.sceneObject().AddComponent<CommonOnScreenControl>();
    return holder.sceneObject();
}

SceneObject& AddArrows(Transform& panel, GameInput& hub) {
    RectTransform& arrows = UiBuilder::MakeRect(panel, "Arrows", UiRectSpec::At(kBottomLeft, {500, 240}, {60, 60}));
    // One arrow picture serves both sides, the right one turned by 180 degrees. Anchors at 0.25
    // and 0.75 of the 500 wide holder put the centres at 125 and 375, so the two 220 wide buttons
    // leave a gap of 30.
    const struct {
        const char* name;
        float x;
        float steer;
        float turn;
    } sides[] = {{"ArrowLeft", 0.25f, -1.0f, 0.0f}, {"ArrowRight", 0.75f, 1.0f, 180.0f}};
    for (const auto& side : sides) {
        UiImage& button = UiBuilder::MakePanel(arrows.transform(), side.name, kKnobColour,
                                               UiRectSpec::Centered({side.x, 0.5f}, {220, 220}));
        button.sprite.texture = "UI/Disc";
        UiImage& icon = Picture(button.transform(), "Icon", "Arrow", UiRectSpec::Centered({0.5f, 0.5f}, {140, 140}));
        // The icon covers the middle of the disc; taking it out of pointer hits lets the press
        // land on the disc, which carries the hold events.
        icon.raycastTarget = false;
        icon.transform().SetLocalEulerAngles({0.0f, 0.0f, side.turn});
        BindHold(button.sceneObject(), hub, "VehicleSteer", side.steer, 0.0f);
    }
    return arrows.sceneObject();
}

// Pressed may be negative, which is how the reverse pedal shares a method with the accelerator.
// Release sends 0 whichever pedal it is.
UiImage& AddPedal(Transform& panel, GameInput& hub, const std::string& name, const std::string& method, float pressed,
                  const UiRectSpec& place, const Color& colour) {
    UiImage& pedal = Picture(panel, name, "Pedal", place, colour);
    BindHold(pedal.sceneObject(), hub, method, pressed, 0.0f);
    return pedal;
}

Text& Caption(Transform& parent, const std::string& name, const std::string& text, int size, const UiRectSpec& place,
              const Color& colour = Color::White()) {
    Text& label = UiBuilder::MakeLabel(parent, name, text, size, place, TextAnchor::MiddleCenter, colour);
    label.fontStyle = Text::FontStyle::Bold;
    // A text wider than its box runs on in one line instead of wrapping, so the box mainly sets
    // where the text is centred.
    label.horizontalOverflow = Text::HorizontalWrapMode::Overflow;
    return label;
}

// The accelerator and the reverse pedal both drive VehicleAccel, with 1 and -1, and occupy the
// same place on the screen. The transmission is handed both objects, while the brake needs no
// pointer because it only talks to the hub.
void AddPedals(Transform& panel, GameInput& hub, TransmissionManager& transmission) {
    transmission.Accelerator = &AddPedal(panel, hub, "Accelerator", "VehicleAccel", 1.0f,
                                         UiRectSpec::At(kBottomRight, {170, 330}, {-50, 40}), kPedalColour)
                                    .sceneObject();
    UiImage& reverse = AddPedal(panel, hub, "Reverse", "VehicleAccel", -1.0f,
                                UiRectSpec::At(kBottomRight, {170, 330}, {-50, 40}), kReverseColour);
    Caption(reverse.transform(), "Text", "R", 64, UiRectSpec::Centered({0.5f, 0.5f}, {120, 120}),
            Color(0.2f, 0.12f, 0.02f, 1.0f));
    // Reverse lies exactly over the accelerator, so only one of them should be active at a time;
    // the scene starts with the accelerator.
    reverse.sceneObject().SetActive(false);
    transmission.Reverse = &reverse.sceneObject();
    AddPedal(panel, hub, "Brake", "VehicleBrake", 1.0f, UiRectSpec::At(kBottomRight, {200, 260}, {-250, 40}),
             kPedalColour);

    UiImage& handbrake = UiBuilder::MakePanel(panel, "Handbrake", kKnobColour,
                                              UiRectSpec::At(kBottomRight, {200, 150}, {-250, 330}));
    Rounded(handbrake);
    UiImage& sign = Picture(handbrake.transform(), "Sign", "Handbrake", UiRectSpec::Centered({0.5f, 0.5f}, {120, 120}));
    sign.raycastTarget = false;
    Caption(handbrake.transform(), "Text", "P", 44, UiRectSpec::Centered({0.5f, 0.5f}, {80, 80}));
    // The handbrake is bound like a pedal: the hub gets 1 while it is held and 0 when it is let
    // go.
    BindHold(handbrake.sceneObject(), hub, "VehicleHandbrake", 1.0f, 0.0f);
}

void AddSelector(Transform& panel, TransmissionManager& transmission) {
    // The first letter of the label also decides which transmission field receives the button
    // face: 'D' fills ButtonD and anything else fills ButtonR, so a further gear would need its
    // own case.
    const struct {
        const char* name;
        const char* label;
        float y;
        const char* method;
    } gears[] = {{"ButtonD", "D", 190, "TombolTransmissionD"}, {"ButtonR", "R", 50, "TombolTransmissionR"}};
    for (const auto& gear : gears) {
        Button& button = UiBuilder::MakeButton(panel, gear.name, gear.label,
                                               UiRectSpec::At(kBottomRight, {120, 120}, {-480, gear.y}));
        // Relies on MakeButton putting a UiImage on the button's own object. The same image is
        // restyled here and then handed to the transmission.
        auto& face = *button.sceneObject().GetComponent<UiImage>();
        Rounded(face);
        BindClick(button, transmission, gear.method);
        (gear.label[0] == 'D' ? transmission.ButtonD : transmission.ButtonR) = &face;
    }
}

// Under the lamp buttons and above the trip panel's top edge.
void AddWarning(Transform& panel, TransmissionManager& transmission) {
    UiImage& warning = UiBuilder::MakePanel(panel, "HandbrakeWarning", Color(0.75f, 0.08f, 0.06f, 0.9f),
                                            UiRectSpec::At({0.5f, 1.0f}, {640, 96}, {0, -200}));
    Rounded(warning);
    // The banner only informs, so it lets presses through to whatever lies beneath it.
    warning.raycastTarget = false;
    UiImage& sign = Picture(warning.transform(), "Sign", "Handbrake", UiRectSpec::At({0.0f, 0.5f}, {80, 80}, {60, 0}));
    sign.raycastTarget = false;
    Caption(sign.transform(), "Text", "P", 30, UiRectSpec::Centered({0.5f, 0.5f}, {60, 60}));
    Caption(warning.transform(), "Text", "Release the handbrake", 38, UiRectSpec::Centered({0.55f, 0.5f}, {500, 80}));
    warning.sceneObject().SetActive(false);
    transmission.warningBrake = &warning.sceneObject();
}

// The face is returned beside the needle so that the caller can add unit and value texts to the
// dial.
struct Gauge {
    Transform* face = nullptr;
    SceneObject* needle = nullptr;
};

// Puts a number at every labelEvery from 0 up to and including the last mark, printed after
// division by labelUnit. With 1000 and 1000 the values 0, 1000, 2000 read 0, 1, 2; with 40 and 1
// they read 0, 40, 80. The step must be positive for the loop to end.
Gauge AddGauge(Transform& speedo, const std::string& name, const std::string& dial, float x,
               const DrivingPictures::GaugeScale& scale, int labelEvery, int labelUnit) {
    constexpr float kSize = 250.0f;
    UiImage& face = Picture(speedo, name, dial, UiRectSpec::Centered({x, 0.5f}, {kSize, kSize}));
    face.raycastTarget = false;
    for (int value = 0; static_cast<float>(value) <= scale.lastMark; value += labelEvery) {
        // The numbers sit 77.5 units from the centre (250 times 0.31), inside the dial's half
        // width of 125.
        const glm::vec2 at = scale.Direction(static_cast<float>(value)) * (kSize * 0.31f);
        Caption(face.transform(), "Mark" + std::to_string(value), std::to_string(value / labelUnit), 19,
                UiRectSpec::Centered({0.5f, 0.5f}, {60, 30}, at));
    }
    // Added after the numbers, so the needle is drawn over them.
    UiImage& needle = Picture(face.transform(), "Needle", "Needle", {});
    needle.raycastTarget = false;
    // The starting angle comes from the same scale that places the numbers, so needle and marks
    // agree on where zero is.
    needle.transform().SetLocalEulerAngles({0.0f, 0.0f, scale.zeroAngle});
    return {&face.transform(), &needle.sceneObject()};
}

void AddSpeedoMeter(Transform& panel) {
    // Above the steering wheel, leaving the middle of the screen to the road.
    RectTransform& speedo =
        UiBuilder::MakeRect(panel, "SpeedoMeter", UiRectSpec::At(kBottomLeft, {640, 260}, {40, 520}));
    auto* meter = speedo.sceneObject().AddComponent<SpeedoMeter>();
    const Color grey{0.7f, 0.72f, 0.76f, 1.0f};
    // On the 640 wide holder, anchors 0.2 and 0.8 put the dial centres at 128 and 512. The 250
    // wide dials then span 3 to 253 and 387 to 637, which leaves room for the 100 wide gear panel
    // from 270 to 370.
    const Gauge rev =
        AddGauge(speedo.transform(), "RevGauge", "RevDial", 0.2f, DrivingPictures::RevScale(), 1000, 1000);
    const Gauge speed =
        AddGauge(speedo.transform(), "SpeedGauge", "SpeedDial", 0.8f, DrivingPictures::SpeedScale(), 40, 1);
    meter->needleRPM = rev.needle;
    meter->needleSpeed = speed.needle;
    Caption(*rev.face, "Unit", "x1000 rpm", 14, UiRectSpec::Centered({0.5f, 0.67f}, {120, 22}), grey);
    // The rev dial's unit sits above the centre to leave the place below it for this live value;
    // the speed dial has no such text, so its unit goes there.
    meter->RPMText = &Caption(*rev.face, "RPMText", "0", 21, UiRectSpec::Centered({0.5f, 0.33f}, {120, 30}));
    Caption(*speed.face, "Unit", "km/h", 17, UiRectSpec::Centered({0.5f, 0.33f}, {120, 26}), grey);

    // The gear letter between the two dials.
    UiImage& gear = UiBuilder::MakePanel(speedo.transform(), "Gear", Color(0.05f, 0.06f, 0.08f, 0.88f),
                                         UiRectSpec::Centered({0.5f, 0.35f}, {100, 100}));
    Rounded(gear);
    gear.raycastTarget = false;
    meter->GearText = &Caption(gear.transform(), "GearText", "N", 62, {}, Color(1.0f, 0.75f, 0.2f, 1.0f));
}

}  // namespace

void AddDrivingControls(Transform& controlPanel, GameManager& manager) {
    SceneObject& panel = controlPanel.sceneObject();
    auto* hub = panel.AddComponent<GameInput>();

    auto* schemes = panel.AddComponent<ControllerManager>();
    // Both layouts are built in the same bottom left corner and neither is hidden here;
    // ControllerManager holds the two so that it can choose between them.
    schemes->SteeringWheel = &AddSteeringWheel(controlPanel);
    schemes->Arrows = &AddArrows(controlPanel, *hub);

    auto* transmission = panel.AddComponent<TransmissionManager>();
    manager.transmissionManager = transmission;
    AddPedals(controlPanel, *hub, *transmission);
    AddSelector(controlPanel, *transmission);
    AddWarning(controlPanel, *transmission);
    AddSpeedoMeter(controlPanel);

    // The desktop keys get the same TransmissionManager as the selector buttons, so both ways of
    // changing gear work on one component.
    panel.AddComponent<DesktopDrivingKeys>()->transmission = transmission;
}

}  // namespace ic::author
