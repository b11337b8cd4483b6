#pragma once

#include "platform/core/Component.h"

namespace ic {

// Authoring marker left on traffic folders; the game never reads it.
class TrafficTool : public Component {
    IC_COMPONENT(TrafficTool)
public:
    int trafficCount = 0;

    void Fields(FieldVisitor& f) override;
};

}  // namespace ic
