/*
 * Passes button presses on to the lamp component of the current vehicle and, each frame, colours
 * the lamp images from that component's flags. No lamp state is kept here, so the images also
 * follow changes made elsewhere. The vehicle comes through InitPlayer or, failing that, from a tag
 * lookup in Start; until one is known, presses and updates do nothing.
 */
#include "driving/ButtonManager.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneQueries.h"
#include "platform/ui/UiImage.h"
#include "vehicle/VehicleLamp.h"

namespace ic {

IC_REGISTER_COMPONENT(ButtonManager);

void ButtonManager::Fields(FieldVisitor& f) {
    f("Player", Player);
    f("imgLampu", imgLampu);
    f("imgSignalLeft", imgSignalLeft);
    f("imgSignalRight", imgSignalRight);
    f("imgHazard", imgHazard);
    f("imgHighBeam", imgHighBeam);
    f("colorOn", colorOn);
    f("colorOff", colorOff);
}

bool ButtonManager::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    // Built on the first call and shared by later ones. A new button method needs an entry here to
    // be reached by name.
    static const UiActionTable<ButtonManager> actions{
        {"TombolLampu", &ButtonManager::TombolLampu},
        {"TombolHighBeamDown", &ButtonManager::TombolHighBeamDown},
        {"TombolHighBeamUp", &ButtonManager::TombolHighBeamUp},
        {"TombolSignalLeft", &ButtonManager::TombolSignalLeft},
        {"TombolSignalRight", &ButtonManager::TombolSignalRight},
        {"TombolHazard", &ButtonManager::TombolHazard},
        {"TombolBel", &ButtonManager::TombolBel},
        {"TombolMundur", &ButtonManager::TombolMundur},
        {"TombolMundurOff", &ButtonManager::TombolMundurOff},
        {"TombolRem", &ButtonManager::TombolRem},
        {"TombolRemOff", &ButtonManager::TombolRemOff}};
    return actions.Invoke(*this, method, argument);
}

// A vehicle that is already set wins over the lookup. InitPlayer runs in both cases, because a
// Player filled in through the fields comes without its lamp component.
void ButtonManager::Start() {
    if (!Player) Player = FindWithTag("Player");
    if (Player) InitPlayer(Player.get());
}

void ButtonManager::InitPlayer(SceneObject* newPlayer) {
    if (!newPlayer) return;
    Player = newPlayer;
    // Replaced together with Player, so the buttons do not go on switching the previous vehicle's
    // lamps.
    vehicleLamp = newPlayer->GetComponent<VehicleLamp>();
}

void ButtonManager::Update() {
    // With no vehicle the images keep their last colours.
    if (!Player || !vehicleLamp) return;
    const VehicleLamp& lamp = *vehicleLamp;
    Tint(imgLampu, lamp.isLampOn);
    Tint(imgSignalLeft, lamp.isKiri);
    Tint(imgSignalRight, lamp.isKanan);
    Tint(imgHazard, lamp.isHazard);
    Tint(imgHighBeam, lamp.isHighBeam);
}

void ButtonManager::Tint(const Ref<UiImage>& image, bool on) const {
    if (image) image->color = on ? colorOn : colorOff;
}

// The forwarders test the lamp component because a button can be pressed before a vehicle has been
// handed over.
void ButtonManager::TombolLampu() {
    if (vehicleLamp) vehicleLamp->TombolLampu();
}

// Sets the beam outright instead of flipping it, so a repeated call asks for the same state;
// TombolHighBeamUp is the counterpart.
void ButtonManager::TombolHighBeamDown() {
    if (vehicleLamp) vehicleLamp->SetHighBeam(true);
}

void ButtonManager::TombolHighBeamUp() {
    if (vehicleLamp) vehicleLamp->SetHighBeam(false);
}

void ButtonManager::TombolSignalLeft() {
    if (vehicleLamp) vehicleLamp->TombolSignalLeft();
}

void ButtonManager::TombolSignalRight() {
    if (vehicleLamp) vehicleLamp->TombolSignalRight();
}

void ButtonManager::TombolHazard() {
    if (vehicleLamp) vehicleLamp->TombolHazard();
}

void ButtonManager::TombolBel() {
    if (vehicleLamp) vehicleLamp->TombolBel();
}

void ButtonManager::TombolMundur() {
    if (vehicleLamp) vehicleLamp->TombolMundur();
}

void ButtonManager::TombolMundurOff() {
    if (vehicleLamp) vehicleLamp->TombolMundurOff();
}

void ButtonManager::TombolRem() {
    if (vehicleLamp) vehicleLamp->TombolRem();
}

void ButtonManager::TombolRemOff() {
    if (vehicleLamp) vehicleLamp->TombolRemOff();
}

}  // namespace ic
