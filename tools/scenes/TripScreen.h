#pragma once

namespace ic {
class GameManager;
class GPSManager;
class GPSRoute;
class Transform;
}  // namespace ic

namespace ic::author {

// The trip's labels, destination marker, arrival panel with its two claims and the back panel,
// and the job that runs the trip.
void AddTripScreen(Transform& drivingCanvas, GameManager& manager, GPSManager& gps, GPSRoute* route);

}  // namespace ic::author
