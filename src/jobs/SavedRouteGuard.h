#pragma once

#include "jobs/FallbackRoute.h"
#include "platform/core/Component.h"

namespace ic {

// Sits before the driving scene's game manager on its object, so it wakes
// first: the saved route is checked against the city list before the vehicle
// is spawned at its departure and the job reads it.
class SavedRouteGuard : public Component {
    IC_COMPONENT(SavedRouteGuard)
public:
    FallbackRoute fallbackRoute;

    void Fields(FieldVisitor& f) override;
    void Awake() override;
};

}  // namespace ic
