#pragma once

namespace ic {
class MainMenuScreen;
class Transform;
}  // namespace ic

namespace ic::author {

struct AuthoringContext;

// What the route screen is made of, built from content/World.json before the menu:
// the map picture and its icons, the city button and route line templates, and
// the map with its city points, kept in the template store for AddRouteScreen.
bool BuildRouteScreenParts(AuthoringContext& context);

// The menu's route screen: departure and destination lists, the route map, the route and its income.
void AddRouteScreen(Transform& menuCanvas, MainMenuScreen& screen);

}  // namespace ic::author
