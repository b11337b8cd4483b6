/*
 * Fills in two labels once at start and afterwards only answers button presses. The balance label
 * is handed to the currency manager, while the vehicle name is looked up from the saved id and
 * written directly. Presses arrive as method names through InvokeUiAction, and each handler plays
 * the click before it switches a panel on or off.
 */
#include "garage/MainMenuScreen.h"

#include "core/CurrencyManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"

namespace ic {

IC_REGISTER_COMPONENT(MainMenuScreen);

void MainMenuScreen::Fields(FieldVisitor& f) {
    f("balanceLabel", balanceLabel);
    f("modesPanel", modesPanel);
    f("routeScreen", routeScreen);
    f("vehicleLabel", vehicleLabel);
}

bool MainMenuScreen::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    // Built on the first call and shared by all instances; this works because it holds member
    // pointers and the object is passed in with each Invoke. The strings are what callers send, so
    // renaming a method must leave its string alone.
    static const UiActionTable<MainMenuScreen> actions{{"TombolPlay", &MainMenuScreen::TombolPlay},
                                                       {"TombolCloseRoute", &MainMenuScreen::TombolCloseRoute},
                                                       {"TombolModes", &MainMenuScreen::TombolModes},
                                                       {"TombolCloseModes", &MainMenuScreen::TombolCloseModes}};
    return actions.Invoke(*this, method, argument);
}

void MainMenuScreen::Start() {
    if (CurrencyManager::Instance) CurrencyManager::Instance->RegisterUI(balanceLabel.get());
    const PlayerVehicles::Entry* chosen = ChosenVehicle();
    // With no entry found the label keeps the text it already had.
    if (vehicleLabel && chosen) vehicleLabel->text = chosen->displayName;
}

const PlayerVehicles::Entry* MainMenuScreen::ChosenVehicle() {
    const PlayerVehicles& list = PlayerVehicles::Get();
    // A missing key reads as id 0. If the saved id is 7 and the list has no 7, the second lookup
    // asks for id 0, and callers must be ready for null.
    if (const PlayerVehicles::Entry* entry = list.ById(Prefs::GetInt("VehicleID", 0))) return entry;
    return list.ById(0);
}

void MainMenuScreen::TombolPlay() {
    SoundManager::playClick();
    if (!routeScreen) return;
    // Over everything else on the first screen, whatever was added after it.
    routeScreen->transform().SetAsLastSibling();
    routeScreen->SetActive(true);
}

void MainMenuScreen::TombolCloseRoute() {
    SoundManager::playClick();
    if (routeScreen) routeScreen->SetActive(false);
}

void MainMenuScreen::TombolModes() {
    SoundManager::playClick();
    if (modesPanel) modesPanel->SetActive(true);
}

void MainMenuScreen::TombolCloseModes() {
    SoundManager::playClick();
    if (modesPanel) modesPanel->SetActive(false);
}

}  // namespace ic
