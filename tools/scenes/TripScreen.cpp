#include "scenes/TripScreen.h"

#include "core/GameManager.h"
#include "navigation/GPSManager.h"
#include "platform/core/Transform.h"

namespace ic::author {

void AddTripScreen(Transform& drivingCanvas, GameManager& manager, GPSManager& gps, GPSRoute* route) {
    (void)drivingCanvas;
    (void)manager;
    (void)gps;
    (void)route;
}

}  // namespace ic::author
