#pragma once

#include "platform/core/Component.h"
#include "platform/ui/UiAction.h"

namespace ic {

class Text;

// The menu's first screen until the garage and the route map take over: the
// balance and a button that drives the saved vehicle from the first city to the next.
class MainMenuScreen : public Component, public IUiActionTarget {
    IC_COMPONENT(MainMenuScreen)
public:
    Ref<Text> balanceLabel;
    int startCity = 0;
    int finishCity = 1;
    std::string drivingScene = "Play";

    void Fields(FieldVisitor& f) override;
    bool InvokeUiAction(std::string_view method, const UiArgument& argument) override;
    void Start() override;

    void TombolPlay();

private:
    bool loading_ = false;
};

}  // namespace ic
