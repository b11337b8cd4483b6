#include "scenes/RouteScreen.h"

#include "platform/core/Transform.h"
#include "ui/MainMenuScreen.h"

namespace ic::author {

void AddRouteScreen(Transform& menuCanvas, MainMenuScreen& screen) {
    (void)menuCanvas;
    (void)screen;
}

}  // namespace ic::author
