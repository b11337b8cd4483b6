/*
 * Hides an assigned panel when the button on the same object is clicked.
 */
#include "ui/HidePanelOnClick.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "ui/SoundManager.h"

namespace ic {

IC_REGISTER_COMPONENT(HidePanelOnClick);

void HidePanelOnClick::Fields(FieldVisitor& f) { f("panel", panel); }

void HidePanelOnClick::Awake() {
    Button* button = GetComponent<Button>();
    // Without a Button nothing is wired up and the component stays idle.
    if (!button) return;
    button->onClick.AddListener(*this, [this] {
        SoundManager::playClick();
        // The click still sounds when no panel is set.
        if (panel) panel->SetActive(false);
    });
}

}  // namespace ic
