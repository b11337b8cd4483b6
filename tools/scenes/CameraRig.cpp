/*
 * Builds the camera rig of a driving scene and the on-screen buttons that work it. The rig object
 * carries the CameraController and the main camera is its child, with CameraRotate on the camera
 * itself. The buttons are made last, because they are bound to those two components by method name
 * and the controller is given the mode label and the look buttons to keep.
 */
#include "tools/scenes/CameraRig.h"

#include <string>

#include "core/GameManager.h"
#include "driving/CameraController.h"
#include "driving/CameraRotate.h"
#include "driving/CameraSetting.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "tools/scenes/SceneBasics.h"

namespace ic::author {
namespace {

const Color kButtonColour(0.12f, 0.14f, 0.18f, 0.7f);

// The call is stored as a target and a method name, so renaming the method on the target component
// means changing the string passed here as well.
void BindPress(UiEvent<PointerEventData&>& event, Component& target, const std::string& method) {
    PersistentCall call;
    call.target = &target;
    call.method = method;
    event.persistentCalls.push_back(call);
}

// A look button: held, the view turns that way; let go, it turns back.
void AddLookButton(Transform& parent, CameraRotate& look, const std::string& name, const std::string& label,
                   const UiRectSpec& place, const std::string& turn, const std::string& back) {
    Button& button = UiBuilder::MakeButton(parent, name, label, place, kButtonColour);
    auto* trigger = button.sceneObject().AddComponent<EventTrigger>();
    BindPress(trigger->onPointerDown, look, turn);
    // The release is bound to the same button as the press, so a held turn ends through its own
    // "back" method: "KeKiri" on press is paired with "NoKiri" on release.
    BindPress(trigger->onPointerUp, look, back);
}

// The rig's starting mode must be set before this runs: the label text and the visibility of the
// look buttons are both read from it once here.
void AddControls(Transform& controlPanel, CameraController& rig, CameraRotate& look) {
    Button& next = UiBuilder::MakeButton(controlPanel, "CameraButton", "CAM",
                                         UiRectSpec::At({1.0f, 1.0f}, {120, 120}, {-30, -170}), kButtonColour);
    next.transform().Find("Text")->sceneObject().GetComponent<Text>()->fontSize = 38;
    BindClick(next, rig, "NextCameraMode");
    UiImage& name = UiBuilder::MakePanel(controlPanel, "CameraMode", kButtonColour,
                                         UiRectSpec::At({1.0f, 1.0f}, {220, 60}, {-165, -200}));
    rig.NoCam = &UiBuilder::MakeLabel(name.transform(), "CameraModeText", CameraController::ModeName(rig.mode), 32);

    // Low in the middle, between the wheel and the gear selector: the sides hold
    // the gauges and the trip panel.
    RectTransform& looks = UiBuilder::MakeRect(controlPanel, "CameraLooks");
    AddLookButton(looks.transform(), look, "LookLeft", "\u25C0", UiRectSpec::Centered({0.5f, 0.0f}, {140, 140}, {-200, 110}),
                  "KeKiri", "NoKiri");
    AddLookButton(looks.transform(), look, "LookRight", "\u25B6", UiRectSpec::Centered({0.5f, 0.0f}, {140, 140}, {200, 110}),
                  "KeKanan", "NoKanan");
    // The two look buttons share one holder, so a single switch shows or hides both. They start
    // visible only if the rig starts in Driver mode.
    looks.sceneObject().SetActive(rig.mode == CameraController::Mode::Driver);
    rig.CameraLooks = &looks.sceneObject();
}

}  // namespace

void AddCameraRig(Transform& controlPanel, GameManager& manager) {
    SceneObject* rigObject = SceneObject::Create("CameraController");
    rigObject->transform().SetPosition({0.0f, 3.0f, -8.0f});
    SceneObject* camera = AddMainCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    camera->transform().SetParent(&rigObject->transform(), false);
    // On the camera, the look buttons turn the view inside the rig.
    auto* look = camera->AddComponent<CameraRotate>();
    rigObject->AddComponent<CameraSetting>();
    auto* rig = rigObject->AddComponent<CameraController>();
    // The manager gets the controller before the controls are built, but AddControls itself works
    // from the rig and look references passed to it.
    manager.cameraController = rig;
    AddControls(controlPanel, *rig, *look);
}

}  // namespace ic::author
