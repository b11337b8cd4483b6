/*
 * Shows the balance and starts the drive. Start hands the label to the currency manager, and the
 * button reaches TombolPlay by name through InvokeUiAction.
 */
#include "ui/MainMenuScreen.h"

#include "core/CurrencyManager.h"
#include "core/LoadingManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Text.h"
#include "ui/SoundManager.h"

namespace ic {

IC_REGISTER_COMPONENT(MainMenuScreen);

void MainMenuScreen::Fields(FieldVisitor& f) {
    f("balanceLabel", balanceLabel);
    f("startCity", startCity);
    f("finishCity", finishCity);
    f("drivingScene", drivingScene);
}

bool MainMenuScreen::InvokeUiAction(std::string_view method, const UiArgument& argument) {
    static const UiActionTable<MainMenuScreen> actions{{"TombolPlay", &MainMenuScreen::TombolPlay}};
    return actions.Invoke(*this, method, argument);
}

void MainMenuScreen::Start() {
    if (CurrencyManager::Instance) CurrencyManager::Instance->RegisterUI(balanceLabel.get());
}

void MainMenuScreen::TombolPlay() {
    // A second press while the drive loads must not start a second load.
    if (loading_) return;
    // Nothing here resets the flag, so this screen starts one drive at most.
    loading_ = true;
    SoundManager::playClick();
    Prefs::SetInt("Route_StartIndex", startCity);
    Prefs::SetInt("Route_FinishIndex", finishCity);
    // The route is stored before the scene load begins, so the next scene can read it from Prefs.
    Prefs::Save();
    SceneLoading::Load(drivingScene);
}

}  // namespace ic
