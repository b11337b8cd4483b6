#pragma once

namespace ic {
class MainMenuScreen;
class Transform;
}  // namespace ic

namespace ic::author {

// The menu's six play-mode buttons, each with its unlock-by-advert button.
void AddPlayModes(Transform& menuCanvas, MainMenuScreen& screen);

}  // namespace ic::author
