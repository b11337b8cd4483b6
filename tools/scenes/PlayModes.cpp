#include "scenes/PlayModes.h"

#include "platform/core/Transform.h"
#include "ui/MainMenuScreen.h"

namespace ic::author {

void AddPlayModes(Transform& menuCanvas, MainMenuScreen& screen) {
    (void)menuCanvas;
    (void)screen;
}

}  // namespace ic::author
