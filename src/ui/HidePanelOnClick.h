#pragma once

#include "platform/core/Component.h"

namespace ic {

// On a button: its click hides a panel (a notice's "OK").
class HidePanelOnClick : public Component {
    IC_COMPONENT(HidePanelOnClick)
public:
    Ref<SceneObject> panel;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
};

}  // namespace ic
