#pragma once

namespace ic {
class MainMenuScreen;
class Transform;
}  // namespace ic

namespace ic::author {

// The menu's route screen: departure and destination lists, the route map, the route and its income.
void AddRouteScreen(Transform& menuCanvas, MainMenuScreen& screen);

}  // namespace ic::author
