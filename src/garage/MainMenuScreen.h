#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiAction.h"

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

    void Fields(FieldVisitor& f) override;
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;
    void Start() override;

    // Opens the route screen, where the trip is chosen and started.
    void TombolPlay();
    void TombolCloseRoute();
    void TombolModes();
    void TombolCloseModes();
};

}  // namespace ic
