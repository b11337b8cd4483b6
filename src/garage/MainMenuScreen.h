#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiAction.h"
#include "vehicle/PlayerVehicles.h"

namespace ic {

class Text;

// The menu's first screen until the garage takes over: the balance, and the
// buttons that open the route screen and the play modes.
class MainMenuScreen : public Component, public IUiActionTarget {
    IC_COMPONENT(MainMenuScreen)
public:
    Ref<Text> balanceLabel;
    Ref<SceneObject> modesPanel;
    Ref<SceneObject> routeScreen;
    // Shows the name of the vehicle the drive will spawn.
    Ref<Text> vehicleLabel;

    void Fields(FieldVisitor& f) override;
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;
    void Start() override;

    // The entry of the game's vehicle list that "VehicleID" names; the first
    // for an id the list does not hold, none for an empty list.
    static const PlayerVehicles::Entry* ChosenVehicle();

    // Opens the route screen, where the trip is chosen and started.
    void TombolPlay();
    void TombolCloseRoute();
    void TombolModes();
    void TombolCloseModes();
};

}  // namespace ic
