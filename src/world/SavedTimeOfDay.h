#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ic {

class DayNightManager;

// Starts the driving scene's clock as the chosen play mode saved it: the hour
// ("StartTimeSetting") and whether the clock runs ("TimeCycleSetting", 0 runs,
// 1 stands still). A key that was never saved leaves the scene's own value.
class SavedTimeOfDay final : public Component {
    IC_COMPONENT(SavedTimeOfDay)
public:
    Ref<DayNightManager> dayNightManager;

    void Apply();

    // Before the manager's first frame, which reads the hour.
    void Awake() override { Apply(); }
    void Fields(FieldVisitor& f) override;
};

}  // namespace ic
