/*
 * Lays six picture buttons in a row on the control panel and connects them to one ButtonManager,
 * which is also handed to the GameManager. Four lamp buttons and the horn react to a click, while
 * the high beam reacts to press and release separately. The brake pedal is not made here but
 * looked up by name, so the driving controls have to be built first. The manager keeps the faces
 * of the lamp buttons.
 */
#include "tools/scenes/LampButtons.h"

#include <string>

#include "core/GameManager.h"
#include "driving/ButtonManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/UiImage.h"
#include "tools/content/LampPictures.h"
#include "tools/scenes/SceneBasics.h"

namespace ic::author {
namespace {

constexpr float kButton = 112.0f;
// With these values the slots are 126 apart and the row is 6 * 126 = 756 wide. The buttons and the
// gaps between them take 742, so 7 is left over at either end.
constexpr float kGap = 14.0f;
constexpr int kButtons = 6;

// Slot 0 is the leftmost of the row centred along the top of the screen.
UiImage& AddPicture(Transform& row, const std::string& name, const char* picture, int slot) {
    // Slots are counted from the middle of the row: slot 0 gives (0 - 2.5) * 126 = -315 and slot 5
    // gives +315. A new button needs kButtons raised as well, or the row is no longer centred.
    const float x = (static_cast<float>(slot) - (kButtons - 1) / 2.0f) * (kButton + kGap);
    UiImage& face = UiBuilder::MakePanel(row, name, Color::White(),
                                         UiRectSpec::Centered({0.5f, 0.5f}, {kButton, kButton}, {x, 0.0f}));
    face.sprite.texture = picture;
    return face;
}

UiImage& AddClickButton(Transform& row, ButtonManager& buttons, const std::string& name, const char* picture,
                        int slot, const char* method) {
    UiImage& face = AddPicture(row, name, picture, slot);
    BindClick(*face.sceneObject().AddComponent<Button>(), buttons, method);
    return face;
}

// Appends to the event's list, so calls bound to it earlier stay in place. The method is named as
// text and must match the manager's spelling.
void BindPointer(UiEvent<PointerEventData&>& event, ButtonManager& buttons, const char* method) {
    PersistentCall call;
    call.target = &buttons;
    call.method = method;
    event.persistentCalls.push_back(call);
}

}  // namespace

void AddLampButtons(Transform& controlPanel, GameManager& manager) {
    RectTransform& row =
        UiBuilder::MakeRect(controlPanel, "LampButtons", UiRectSpec::At({0.5f, 1.0f}, {kButtons * (kButton + kGap), kButton},
                                                                        {0.0f, -30.0f - kButton / 2}));
    auto& buttons = *row.sceneObject().AddComponent<ButtonManager>();
    manager.buttonManager = &buttons;
    // The brake pedal (made with the driving controls) lights the brake lamps while held.
    if (Transform* pedal = controlPanel.Find("Brake")) {
        // A missing pedal or trigger is passed over without a message: the row is still built, but
        // the brake calls are not bound.
        if (auto* trigger = pedal->GetComponent<EventTrigger>()) {
            BindPointer(trigger->onPointerDown, buttons, "TombolRem");
            BindPointer(trigger->onPointerUp, buttons, "TombolRemOff");
        }
    }
    Transform& at = row.transform();

    buttons.imgSignalLeft = &AddClickButton(at, buttons, "SignalLeftButton", LampPictures::kSignalLeft, 0,
                                            "TombolSignalLeft");
    buttons.imgLampu = &AddClickButton(at, buttons, "LampButton", LampPictures::kHeadLamp, 1, "TombolLampu");

    // Held, not clicked: the high beam shines only while the finger stays down.
    UiImage& highBeam = AddPicture(at, "HighBeamButton", LampPictures::kHighBeam, 2);
    // This face gets no Button, so there is no click to bind. Down and up must be bound as a pair,
    // since the second call is what ends the first.
    auto* hold = highBeam.sceneObject().AddComponent<EventTrigger>();
    BindPointer(hold->onPointerDown, buttons, "TombolHighBeamDown");
    BindPointer(hold->onPointerUp, buttons, "TombolHighBeamUp");
    buttons.imgHighBeam = &highBeam;

    // The returned face is dropped here, as no image field is filled for the horn.
    AddClickButton(at, buttons, "HornButton", LampPictures::kHorn, 3, "TombolBel");
    buttons.imgHazard = &AddClickButton(at, buttons, "HazardButton", LampPictures::kHazard, 4, "TombolHazard");
    buttons.imgSignalRight = &AddClickButton(at, buttons, "SignalRightButton", LampPictures::kSignalRight, 5,
                                             "TombolSignalRight");
}

}  // namespace ic::author
