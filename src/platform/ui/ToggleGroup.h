#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace ic {

class Toggle;

// Keeps at most one of its toggles on; with allowSwitchOff false, also at least one.
class ToggleGroup final : public Component {
    IC_COMPONENT(ToggleGroup)
public:
    bool allowSwitchOff = false;

    void Fields(FieldVisitor& f) override;
    // Settles what the scene loaded: one toggle on, or none when allowed.
    void Start() override;

    bool AnyTogglesOn() const;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // The toggle turned on: every other goes off.
    void NotifyToggleOn(Toggle& toggle, bool notify);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace ic
