/*
 * Tracks the registered toggles and turns the others off when one goes on. Toggles add and remove
 * themselves as they are enabled and disabled, and Start settles the states they hold by then
 * without raising events. Dead references are dropped when the list is edited and skipped when it
 * is read.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/FieldVisitor.h"
#include "platform/ui/Toggle.h"

namespace ic {

IC_REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::Fields(FieldVisitor& f) { f("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::Start() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    auto firstOn = std::find_if(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t->isOn(); });
    if (firstOn != toggles_.end()) {
        // With states off, on, on, the second toggle stays on and the third goes off.
        NotifyToggleOn(**firstOn, false);
    } else if (!allowSwitchOff && !toggles_.empty()) {
        toggles_.front()->SetIsOnWithoutNotify(true);
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // A copy, because a listener invoked below may enable or disable toggles and so change
    // toggles_ during the loop.
    const std::vector<Ref<Toggle>> toggles = toggles_;
    for (const Ref<Toggle>& t : toggles) {
        if (!t || t.get() == &toggle || !t->isOn()) continue;
        t->isOn_ = false;
        t->ShowMark(false);
        if (notify) t->onValueChanged.Invoke(false);
    }
}

}  // namespace ic
